toolkit/qt/CMakeFiles/quenby_toolkit_resources_1.dir/.rcc/qrc_quenby_art.cpp.o: \
 .rcc/qrc_quenby_art.cpp /usr/include/stdc-predef.h
