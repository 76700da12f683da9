# ThreadSanitizer build (clang): finds data races between the game's threads, above all the main
# thread against the mixer's audio thread. It cannot be combined with AddressSanitizer, so it is
# a build of its own (the "tsan" preset, build-tsan).
option(VS_TSAN "Build with ThreadSanitizer (clang; not together with VS_SANITIZE)" OFF)
if(VS_TSAN)
  if(VS_SANITIZE)
    message(FATAL_ERROR "VS_TSAN and VS_SANITIZE exclude each other: configure a separate build directory")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
