sb_add_fuzzer(fuzz_nws_answers sbalerts sbnws)
sb_add_fuzzer(fuzz_place_table sbnws Qt6::Core)
sb_add_fuzzer(fuzz_cache_entry sbdlcache sbnws Qt6::Core)
