file(REMOVE_RECURSE
  "libquenby_core.a"
)
