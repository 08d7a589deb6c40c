# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of everything that cmake --install puts in place, with
# what Debian asks of a package: stripped programs, the copyright in Debian's
# machine-readable format, the changelog and the README in the package's
# documentation folder. The product's pages stay in share/, where ABOUT finds
# them, since share/doc may be left out when a system installs packages.
set(quelm_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${QUELM_PACKAGE_NAME})
install(FILES packaging/copyright README.md DESTINATION ${quelm_doc_dir})
quelm_install_gzipped(${CMAKE_BINARY_DIR}/generated/changelog ${quelm_doc_dir})

set(CPACK_PACKAGE_NAME ${QUELM_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "QUELM")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keypad calculator with guided clinical calculations")
# The browser page is installed when the web preset has built it.
set(quelm_web_page_text "")
if(QUELM_WEB_PAGE OR EXISTS "${QUELM_WEB_SITE}/quelm-medical-calculator.html")
  set(quelm_web_page_text " The same calculator
runs in a browser from one offline HTML file installed with those pages.")
endif()
set(CPACK_PACKAGE_DESCRIPTION
"A clinical calculator to keep open beside the patient record: an
immediate-execution keypad calculator with quick unit buttons, and guided
calculations that prompt for each input and leave a report and a result that
flows on into arithmetic: body mass index, body surface area by five formulas,
Kaup index, creatinine clearance (Cockcroft-Gault), GFR (MDRD), drug dosing
in kidney disease, blood volume, allowable blood loss, unit conversions, and
kidney function by current guidelines (CKD-EPI 2021, cystatin C, EKFC,
CKiD U25, with the KDIGO 2024 GFR category), for Japan and for children.
Reports warn of likely unit or age slips and of patients outside an
equation's population.

The package holds the desktop window, quelm-medical-calculator, and the
terminal calculator, quelm-calc, which runs the same calculations from the
command line, from scripts and in an interactive session.${quelm_web_page_text}
Every formula's published reference is on the pages that the program opens
offline. Nothing is stored between runs, and nothing is sent anywhere.

Every result must be checked by a clinician.")
set(CPACK_PACKAGE_CONTACT "${QUELM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so the shared-library scan cannot see them: the X11
# platform plugin and the metric-compatible fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
