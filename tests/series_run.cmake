# A whole series through the real main window and dialogs (offscreen).
numerilo_widget_test(tst_SeriesRun ${CMAKE_CURRENT_LIST_DIR}/tst_SeriesRun.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/DialogTestHelpers.h)
