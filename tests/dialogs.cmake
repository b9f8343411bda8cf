# Tests of the series' dialogs: their rules in the core, and the four windows offscreen.
numerilo_core_test(tst_DialogRules ${CMAKE_CURRENT_LIST_DIR}/tst_DialogRules.cpp)
numerilo_widget_test(tst_fAufgabenauswahl ${CMAKE_CURRENT_LIST_DIR}/tst_fAufgabenauswahl.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/DialogTestHelpers.h)
numerilo_widget_test(tst_fZahlenbereich ${CMAKE_CURRENT_LIST_DIR}/tst_fZahlenbereich.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/DialogTestHelpers.h)
numerilo_widget_test(tst_fError ${CMAKE_CURRENT_LIST_DIR}/tst_fError.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/DialogTestHelpers.h)
numerilo_widget_test(tst_fResult ${CMAKE_CURRENT_LIST_DIR}/tst_fResult.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/DialogTestHelpers.h)
numerilo_widget_test(tst_SeriesDialogs ${CMAKE_CURRENT_LIST_DIR}/tst_SeriesDialogs.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/DialogTestHelpers.h)
