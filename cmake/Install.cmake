# `cmake --install build --prefix DIR` lays the game out in the XDG places: the program in bin/, its pictures, sounds
# and fonts in share/six-isles/assets, and its desktop entry with the game's icon.
include(GNUInstallDirs)
install(TARGETS sixisles RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/six-isles/assets)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/install/six-isles.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(SIXISLES_ASSETS)
    foreach(size 256 512)
        set(icon ${PROJECT_BINARY_DIR}/assets/images/appIcon.png)
        if(size EQUAL 512)
            set(icon ${PROJECT_BINARY_DIR}/assets/images/appIcon@2x.png)
        endif()
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME six-isles.png)
    endforeach()
endif()
