# The sound generator's tests call its functions directly and decode its Ogg files.
# libvorbisenc's and libvorbisfile's pkg-config files list libvorbis and libogg only as
# private requirements, so they are named here for the linker.
pkg_check_modules(VS_VORBIS_CORE REQUIRED IMPORTED_TARGET vorbis ogg)
target_link_libraries(test_contentgen_sound PRIVATE contentgen_lib PkgConfig::VORBISFILE
                      PkgConfig::VS_VORBIS_CORE)
