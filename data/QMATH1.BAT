color
REM The first word chooses the display: color, or anything else for monochrome.
