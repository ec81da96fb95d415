file(REMOVE_RECURSE
  "libquenby_test_support.a"
)
