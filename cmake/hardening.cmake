# Release builds carry the hardening of Debian's own packages: position-independent programs, a
# stack protector, fortified C library calls, relocations made read-only and bound at start, and
# control-flow protection. Each flag is taken only when the compiler and linker accept it, so an
# older or other compiler builds without the ones it lacks.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "VS_CXX_HAS${flag}" accepted)
  check_cxx_compiler_flag(${flag} ${accepted})
  if(${accepted})
    add_compile_options($<$<CONFIG:Release>:${flag}>)
  endif()
endforeach()

# Fortified calls need the optimiser, which Release runs. A level already given from outside (the
# packager's CPPFLAGS) is replaced rather than redefined, which would be a warning.
add_compile_options($<$<CONFIG:Release>:-U_FORTIFY_SOURCE> $<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2>)

check_linker_flag(CXX "LINKER:-z,relro,-z,now" VS_LINKER_HAS_BIND_NOW)
if(VS_LINKER_HAS_BIND_NOW)
  add_link_options($<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)
endif()
