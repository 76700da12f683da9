# The sound generator's tests call its functions directly and decode its Ogg files.
target_link_libraries(test_contentgen_sound PRIVATE contentgen_lib vs::vorbisfile)
