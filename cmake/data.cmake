# build/data: the content generator writes every file, then the unpacker turns the listed Ogg
# files into WAV inside it. Each step reruns only when its program changed.
set(VS_DATA_DIR ${CMAKE_BINARY_DIR}/data)
if(TARGET contentgen AND TARGET void-sentry-unpack)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data.generated
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VS_DATA_DIR}
    COMMAND $<TARGET_FILE:contentgen> ${VS_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/data.generated
    DEPENDS contentgen
    COMMENT "Generating the data directory")
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data.unpacked
    COMMAND $<TARGET_FILE:void-sentry-unpack> --no-window
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/data.unpacked
    DEPENDS void-sentry-unpack ${CMAKE_BINARY_DIR}/data.generated
    WORKING_DIRECTORY ${VS_DATA_DIR}
    COMMENT "Unpacking the Ogg files of the data directory")
  add_custom_target(game_data ALL DEPENDS ${CMAKE_BINARY_DIR}/data.unpacked)
endif()
