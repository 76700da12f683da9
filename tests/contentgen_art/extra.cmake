# The art generators are tested directly through the generator library.
if(TARGET test_contentgen_art AND TARGET contentgen_lib)
  target_link_libraries(test_contentgen_art PRIVATE contentgen_lib)
endif()
