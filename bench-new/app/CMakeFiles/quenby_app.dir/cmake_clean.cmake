file(REMOVE_RECURSE
  "CMakeFiles/quenby_app.dir/chrome.cpp.o"
  "CMakeFiles/quenby_app.dir/chrome.cpp.o.d"
  "CMakeFiles/quenby_app.dir/crank_animation.cpp.o"
  "CMakeFiles/quenby_app.dir/crank_animation.cpp.o.d"
  "CMakeFiles/quenby_app.dir/diagnostics.cpp.o"
  "CMakeFiles/quenby_app.dir/diagnostics.cpp.o.d"
  "CMakeFiles/quenby_app.dir/form1.cpp.o"
  "CMakeFiles/quenby_app.dir/form1.cpp.o.d"
  "CMakeFiles/quenby_app.dir/form_intake_host.cpp.o"
  "CMakeFiles/quenby_app.dir/form_intake_host.cpp.o.d"
  "CMakeFiles/quenby_app.dir/hidden_controls.cpp.o"
  "CMakeFiles/quenby_app.dir/hidden_controls.cpp.o.d"
  "CMakeFiles/quenby_app.dir/run_program.cpp.o"
  "CMakeFiles/quenby_app.dir/run_program.cpp.o.d"
  "libquenby_app.a"
  "libquenby_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
