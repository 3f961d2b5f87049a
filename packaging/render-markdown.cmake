# Renders one Markdown file as a whole HTML page with cmark-gfm (or cmark):
#   cmake -DCMARK=<cmark> -DINPUT=<file.md> -DOUTPUT=<file.html> -DTITLE=<title> -P render-markdown.cmake
# cmark writes the body; the page around it gives the title, the character set and a
# plain style that prints well.
foreach(variable CMARK INPUT OUTPUT TITLE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "render-markdown.cmake: ${variable} is not set")
  endif()
endforeach()
# cmark-gfm takes the extensions of GitHub's Markdown (tables above all); plain cmark has none.
set(extensions)
get_filename_component(cmark_name "${CMARK}" NAME)
if(cmark_name MATCHES "gfm")
  set(extensions -e table -e strikethrough -e autolink)
endif()
execute_process(COMMAND "${CMARK}" ${extensions} --to html "${INPUT}"
                OUTPUT_VARIABLE body RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark could not render ${INPUT}: ${errors}")
endif()
file(WRITE "${OUTPUT}.part" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>${TITLE}</title>
<style>
body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
code, pre { font-family: monospace; background: #f4f4f4; }
pre { padding: 0.5em; overflow-x: auto; }
</style>
</head>
<body>
${body}</body>
</html>
")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
