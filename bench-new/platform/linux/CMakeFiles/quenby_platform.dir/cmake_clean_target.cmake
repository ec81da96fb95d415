file(REMOVE_RECURSE
  "libquenby_platform.a"
)
