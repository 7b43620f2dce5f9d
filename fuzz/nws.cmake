sb_add_fuzzer(fuzz_nws_answers sbalerts sbnws)
