# 32-bit x86 Linux, which an x86-64 Linux kernel runs natively, with Debian's
# cross compiler (package g++-i686-linux-gnu).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(calka_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
