# The series course (core) and the main window (widgets, offscreen).
numerilo_core_test(SeriesCourseTest ${CMAKE_CURRENT_LIST_DIR}/SeriesCourseTest.cpp)
numerilo_widget_test(MainWindowTest ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp)
