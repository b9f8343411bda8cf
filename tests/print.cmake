# Worksheet layout, page document and print runs (core), the Qt page canvas and the preview
# window (widgets).
numerilo_core_test(tst_fmAufgabenblatt tst_fmAufgabenblatt.cpp)
numerilo_widget_test(tst_fBKGmPreview tst_fBKGmPreview.cpp)
numerilo_widget_test(tst_QtPageCanvas tst_QtPageCanvas.cpp)
