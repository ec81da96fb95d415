file(REMOVE_RECURSE
  "libquenby_intake.a"
)
