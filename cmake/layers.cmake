# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's libraries may use Qt Core only: nothing that draws or shows a window reaches the run.

# Every target a target links, directly or through others, public or private.
function(lumiweave_link_closure target out)
    set(seen "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(linked ${current} ${property})
            if(linked)
                foreach(item ${linked})
                    # Generator expressions such as $<LINK_ONLY:x> name their target inside.
                    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" item "${item}")
                    list(APPEND queue ${item})
                endforeach()
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Stops the configuration when one of targets reaches Qt Gui or Qt Widgets.
function(lumiweave_check_engine_layers)
    foreach(target ${ARGN})
        lumiweave_link_closure(${target} closure)
        foreach(forbidden Qt6::Gui Qt6::Widgets Qt::Gui Qt::Widgets)
            if(forbidden IN_LIST closure)
                message(FATAL_ERROR "${target} links ${forbidden}; the engine may use Qt Core only")
            endif()
        endforeach()
    endforeach()
endfunction()
