# The sounds: name lookup (core), decoding and PlayWave (widget), and the program that the
# system check tests/system/sound.sh records through a PulseAudio server.
numerilo_core_test(tst_SoundNames ${CMAKE_CURRENT_LIST_DIR}/tst_SoundNames.cpp)
numerilo_widget_test(tst_BKSound ${CMAKE_CURRENT_LIST_DIR}/tst_BKSound.cpp)

qt_add_executable(numerilo-soundcheck ${CMAKE_CURRENT_LIST_DIR}/soundcheck.cpp)
target_link_libraries(numerilo-soundcheck PRIVATE numerilo_ui)
target_compile_options(numerilo-soundcheck PRIVATE ${NUMERILO_WARNINGS})
set_target_properties(numerilo-soundcheck PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
