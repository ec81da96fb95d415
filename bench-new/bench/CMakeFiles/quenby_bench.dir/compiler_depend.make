# Empty compiler generated dependencies file for quenby_bench.
# This may be replaced when dependencies are built.
