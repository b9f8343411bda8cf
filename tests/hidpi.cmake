# The main window at a scale factor of 2 (offscreen): outline and pictures in device pixels.
numerilo_widget_test(HiDpiTest ${CMAKE_CURRENT_LIST_DIR}/HiDpiTest.cpp)
set_tests_properties(HiDpiTest PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
