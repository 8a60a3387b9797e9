# What the end-to-end tests know of Сумматор, on top of xsession.sh: its
# window, its fields and its error box. Source it after xsession.sh, then call
# summator_setup.

caption="Сумматор"
rule="---------------------------"

# summator_setup EXECUTABLE FORM_DEFINITION: starts the display and reads
# where the controls are. The error box's caption, the application title, is
# the executable's name up to its first full stop, in lower case after its
# first character.
summator_setup() {
    program=$1
    local name
    name=$(basename "$program")
    name=${name%%.*}
    local rest=${name:1}
    title=${name:0:1}${rest,,}
    xs_start_display
    xs_load_form "$2"
    local left top width height
    read -r left top width height <<<"${XS_CONTROLS[Form1]}"
    designed_frame="${width}x${height}+${left}+${top}"
}

# Starts the program and waits for its window, in `form`, to take the
# keyboard and, under a window manager, to settle in its frame.
start() {
    xs_start_program "$program"
    xs_wait_window "$caption"
    form=$XS_WINDOW
    xs_wait_focus "$form"
    if [ -n "$XS_WM_PID" ]; then
        xs_wait_frame "$form" "$designed_frame" || true
    fi
}

# set_field NAME TEXT: clicks into the field and replaces its text.
set_field() {
    xs_click_control "$form" "$1"
    xs_key ctrl+a BackSpace
    xs_type "$2"
}

# expect_field NAME EXPECTED [ROW]
expect_field() {
    xs_read_field "$form" "$1"
    xs_expect "${3:+$3: }$1" "$2" "$XS_TEXT"
}

# expect_error_box MESSAGE: waits for the error box, checks all that it shows
# and dismisses it; the window has the keyboard again.
expect_error_box() {
    xs_wait_window "$title"
    local box=$XS_WINDOW
    xs_box_text "$box"
    xs_expect "the error box" "$rule
$title
$rule
$1
$rule
OK   
$rule
" "$XS_TEXT"
    xs_dismiss_box "$box"
    xs_wait_focus "$form"
}

# Prints the id of a shown error box, if there is one.
shown_box() {
    xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1
}
