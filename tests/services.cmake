# Tests of the application services: program record, start-up, single instance, options and
# shortcut, information window.
numerilo_core_test(tst_ProgramRecord services/tst_ProgramRecord.cpp)
numerilo_core_test(tst_Shortcut services/tst_Shortcut.cpp)
