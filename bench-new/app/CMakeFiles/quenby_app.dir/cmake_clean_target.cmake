file(REMOVE_RECURSE
  "libquenby_app.a"
)
