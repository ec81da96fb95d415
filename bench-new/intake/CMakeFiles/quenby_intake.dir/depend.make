# Empty dependencies file for quenby_intake.
# This may be replaced when dependencies are built.
