# What a screen reader and a keyboard user meet in every window (widgets, offscreen).
numerilo_widget_test(tst_Accessibility ${CMAKE_CURRENT_LIST_DIR}/tst_Accessibility.cpp)
