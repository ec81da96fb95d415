# Empty custom commands generated dependencies file for quenby_compressed_docs.
# This may be replaced when dependencies are built.
