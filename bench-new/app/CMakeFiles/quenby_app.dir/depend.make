# Empty dependencies file for quenby_app.
# This may be replaced when dependencies are built.
