# 64-bit ARM Linux, run here under qemu-aarch64 (package qemu-user). Used by
# the `aarch64` preset.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(calka_triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
