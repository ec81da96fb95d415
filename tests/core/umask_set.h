// The process's file-creation mask set for one scope, and the one before it
// given back when the scope ends (POSIX).
#pragma once

#include <sys/stat.h>

class UmaskSet {
  public:
    explicit UmaskSet(mode_t mask) : previous(::umask(mask)) {}
    ~UmaskSet() { ::umask(previous); }
    UmaskSet(const UmaskSet &) = delete;
    UmaskSet &operator=(const UmaskSet &) = delete;

  private:
    mode_t previous;
};
