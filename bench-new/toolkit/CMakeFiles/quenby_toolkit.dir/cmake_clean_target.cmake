file(REMOVE_RECURSE
  "libquenby_toolkit.a"
)
