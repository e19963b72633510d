# Cross-builds for Linux on another processor with Debian's cross compiler for
# calka_triple (package g++-<triple>), linked statically so that qemu-user
# (package qemu-user) runs the programs without the target's libraries.
# Included by the toolchain file of each target, which sets calka_triple,
# CMAKE_SYSTEM_PROCESSOR and, where this machine cannot run the target's
# programs itself, calka_qemu, the name of qemu-user's emulator.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_CXX_COMPILER ${calka_triple}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
if(calka_qemu)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${calka_qemu})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${calka_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
