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
