# OVRI_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer in every target of ours, for the
# Debug tree that CI runs the whole suite in. Undefined behaviour stops the program like a
# memory error does, so that any report fails its test.
option(OVRI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(OVRI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
