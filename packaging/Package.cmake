# The Debian package, built by `make package` (cpack -G DEB in a Release
# build). Included from the top-level CMakeLists so CPack sees the whole
# project's install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clinova)
set(CPACK_PACKAGE_VENDOR "Tessaly Works")
set(CPACK_PACKAGE_CONTACT "Tessaly Works <packages@tessalyworks.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "demonstration of a medical-practice program")
set(CPACK_PACKAGE_DESCRIPTION
  "ClinovaDemo is the interactive demonstration of a medical-practice program\n\
for a doctor's office. It opens on the patient window with a sample patient\n\
and lets you visit a dozen further windows filled with fixed sample data.\n\
It keeps no database and stores no patient information. Its self-running\n\
tour (clinova-tour) plays the program by itself for a stand or a shop\n\
window until someone moves the mouse or presses a key.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessalyworks.example/clinova)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries the program links to are found by dpkg-shlibdeps. The audio
# libraries are opened with dlopen at their first use (platform/
# audio_libraries.h names the sonames), the tune needs the General MIDI
# soundfont at its fixed path, and the windows are drawn in these fonts. Qt's
# SVG image and icon plugins come with libqt6svg6, which the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libfluidsynth3, libsdl2-2.0-0, libsndfile1, timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core")

include(CPack)
