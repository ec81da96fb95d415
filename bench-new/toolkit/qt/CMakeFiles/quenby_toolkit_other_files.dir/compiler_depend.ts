# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for quenby_toolkit_other_files.
