# The game's two typefaces come from Debian's font packages; the build puts them, with their licences, beside the assets.
set(SIXISLES_FONT_DIR ${PROJECT_BINARY_DIR}/assets/fonts)
set(fontSources
    /usr/share/fonts/truetype/averia-gwf/AveriaSerifGWF-Regular.ttf
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf)
set(fontCopies)
foreach(source IN LISTS fontSources)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The font ${source} is missing: run scripts/install-packages")
    endif()
    get_filename_component(name ${source} NAME)
    list(APPEND fontCopies ${SIXISLES_FONT_DIR}/${name})
    add_custom_command(OUTPUT ${SIXISLES_FONT_DIR}/${name}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SIXISLES_FONT_DIR}/${name}
                       DEPENDS ${source} VERBATIM)
endforeach()
foreach(package averia-serif-gwf league-spartan)
    set(licence ${SIXISLES_FONT_DIR}/${package}-copyright.txt)
    list(APPEND fontCopies ${licence})
    add_custom_command(OUTPUT ${licence}
                       COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-${package}/copyright ${licence}
                       DEPENDS /usr/share/doc/fonts-${package}/copyright VERBATIM)
endforeach()
add_custom_target(fonts ALL DEPENDS ${fontCopies})
