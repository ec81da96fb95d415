# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for quenby_idle_cpu_bench.
