# The Windows folder: the program with its icon, the Qt libraries and plugins
# it loads, MinGW's run-time, Qt's German catalogue, and the licence of Qt
# with where its source is. `cmake --install` makes a folder that runs as it
# stands; scripts/build-windows zips it and makes the installer from it.

# MinGW's C++ run-time, which the program and Qt's libraries load.
set(VEMSA_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND VEMSA_MINGW_RUNTIME "${path}")
endforeach()

# The program's icon, drawn from its SVG at the sizes Windows shows.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/vemsa_${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/packaging/org.example.Vemsa.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/org.example.Vemsa.svg VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
set(VEMSA_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/icon/vemsa.ico)
add_custom_command(OUTPUT ${VEMSA_WINDOWS_ICON}
    COMMAND ${ICOTOOL} --create --output=${VEMSA_WINDOWS_ICON} ${icon_pngs}
    DEPENDS ${icon_pngs} VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vemsa.rc.in ${CMAKE_CURRENT_BINARY_DIR}/icon/vemsa.rc @ONLY)
target_sources(vemsa PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/icon/vemsa.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/icon/vemsa.rc PROPERTIES OBJECT_DEPENDS ${VEMSA_WINDOWS_ICON})

install(TARGETS vemsa RUNTIME DESTINATION .)
# The icon again, for the installer and its uninstaller.
install(FILES ${VEMSA_WINDOWS_ICON} DESTINATION .)
install(FILES ${VEMSA_MINGW_RUNTIME} DESTINATION .)
foreach(module Core Gui Widgets Svg)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${module} DESTINATION .)
endforeach()
# Qt finds its plugins and catalogues under the prefix that qt.conf names.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)
# The native style is qwindowsvistastyle up to Qt 6.6, qmodernwindowsstyle
# from 6.7: the styles folder goes whole.
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION plugins/platforms)
install(DIRECTORY ${qt_plugins}/styles ${qt_plugins}/iconengines DESTINATION plugins
    FILES_MATCHING PATTERN "*.dll")
install(FILES ${qt_plugins}/imageformats/qsvg.dll ${qt_plugins}/imageformats/qico.dll DESTINATION plugins/imageformats)
# Qt's own German texts (the boxes' context menus) come from Debian's
# catalogues of the same Qt version.
find_file(VEMSA_QT_GERMAN_CATALOGUE qtbase_de.qm PATHS ${QT_HOST_PATH}/share/qt6/translations NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${VEMSA_QT_GERMAN_CATALOGUE} DESTINATION translations)
# Qt's licence and where its source is, as scripts/build-windows left them
# beside the Qt it built.
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses)
