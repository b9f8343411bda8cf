# Tests of the application services: program record, start-up, single instance, options and
# shortcut, information window.
numerilo_core_test(tst_ProgramRecord services/tst_ProgramRecord.cpp)
numerilo_core_test(tst_Shortcut services/tst_Shortcut.cpp)
numerilo_widget_test(tst_BKProg services/tst_BKProg.cpp services/ModalDriver.h)
target_compile_definitions(tst_BKProg PRIVATE
    NUMERILO_KENNWORT_TOOL="$<TARGET_FILE:numerilo-kennwort>")
add_dependencies(tst_BKProg numerilo-kennwort)
numerilo_widget_test(tst_BKPInfo services/tst_BKPInfo.cpp)
numerilo_widget_test(tst_OptionsDialog services/tst_OptionsDialog.cpp services/ModalDriver.h)
numerilo_widget_test(tst_ShortcutFiles services/tst_ShortcutFiles.cpp)
numerilo_widget_test(tst_OnlyOne services/tst_OnlyOne.cpp)

# The start-up with a plain window, for tests/system/single-instance.sh.
qt_add_executable(numerilo-onlyone-probe services/OnlyOneProbe.cpp)
target_link_libraries(numerilo-onlyone-probe PRIVATE numerilo_ui)
target_compile_options(numerilo-onlyone-probe PRIVATE ${NUMERILO_WARNINGS})
set_target_properties(numerilo-onlyone-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
