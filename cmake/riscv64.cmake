# 64-bit RISC-V Linux, with Debian's cross compiler (package
# g++-riscv64-linux-gnu).
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(calka_triple riscv64-linux-gnu)
set(calka_qemu riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
