# The unpacker tests call the unpacker's own library; the program itself is run through VS_UNPACK.
target_link_libraries(test_unpacker PRIVATE unpacker_lib)
add_dependencies(test_unpacker void-sentry-unpack)
