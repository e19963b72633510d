# 32-bit x86 Linux, which an x86-64 Linux kernel runs natively. Used by the
# `i686` preset.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(calka_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
