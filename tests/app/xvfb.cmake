# The content window test needs a real window and the real web view (Qt WebEngine on desktop):
# it runs under xvfb-run on the xcb platform, never offscreen or with the software renderer.
# Its offscreen registration from the tst_*.cpp glob is switched off.
set_tests_properties(app.tst_contentWindow PROPERTIES DISABLED TRUE)

find_program(OVRI_XVFB_RUN xvfb-run)
if(OVRI_XVFB_RUN)
  add_test(NAME app.window.tst_contentWindow
           COMMAND ${OVRI_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:tst_contentWindow>)
  set_tests_properties(app.window.tst_contentWindow PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb"
    ENVIRONMENT_MODIFICATION "QT_QUICK_BACKEND=unset:"
    TIMEOUT 600)
else()
  # Reported as skipped, not failed, where the X server for tests is not installed.
  add_test(NAME app.window.tst_contentWindow COMMAND ${CMAKE_COMMAND} -E false)
  set_tests_properties(app.window.tst_contentWindow PROPERTIES SKIP_RETURN_CODE 1)
endif()
