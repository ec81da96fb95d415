# Empty dependencies file for quenby_idle_cpu_bench.
# This may be replaced when dependencies are built.
