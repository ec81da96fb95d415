# Empty compiler generated dependencies file for quenby_app.
# This may be replaced when dependencies are built.
