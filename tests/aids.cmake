numerilo_core_test(tst_AidGrid tst_AidGrid.cpp)
