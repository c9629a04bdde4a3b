<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>common</name>
    <message>
        <source>Font Size</source>
        <translation>Tam. de letra</translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation>Número total de preguntas</translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>is blank, but must be a number</source>
        <translation>está en blanco, pero debe ser un número</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is out of range; use a size from 10 to 60</source>
        <translation>%1 está fuera de rango; el tamaño debe ir de 10 a 60</translation>
    </message>
    <message>
        <source>is %1, but a lesson needs at least 1 question</source>
        <translation>es %1, pero una lección necesita al menos 1 pregunta</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Resp. correcta</translation>
    </message>
    <message>
        <source>Correct Ans. Sound</source>
        <translation>Sonido de resp. correcta</translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation>Resp. incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong Ans1. Sound</source>
        <translation>Sonido de resp. incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation>Resp. incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong Ans2. Sound</source>
        <translation>Sonido de resp. incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation>Resp. incorrecta 3</translation>
    </message>
    <message>
        <source>Wrong Ans3. Sound</source>
        <translation>Sonido de resp. incorrecta 3</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>está en blanco</translation>
    </message>
    <message>
        <source>%1 is an answer already; a learner sees two answers alike</source>
        <translation>%1 ya es una respuesta; el alumno vería dos respuestas iguales</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Question Sound</source>
        <translation>Sonido de pregunta</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 no corresponde a ningún archivo</translation>
    </message>
    <message>
        <source>is missing: the file is shorter than one record of %1 bytes</source>
        <translation>falta: el archivo es más corto que un registro de %1 bytes</translation>
    </message>
    <message>
        <source>no lesson file was chosen</source>
        <translation>no se eligió ningún archivo de lección</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson.</source>
        <translation>Otro programa ha cambiado o movido esta lección.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>A lesson file to open at once, as if chosen in the Open dialog.</source>
        <translation>Un archivo de lección para abrir enseguida, como si se eligiera en el diálogo para abrir archivos.</translation>
    </message>
    <message>
        <source>Only one lesson can be opened.</source>
        <translation>Solo se puede abrir una lección.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>%1 necesita un escritorio gráfico: no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>ended early</source>
        <translation>terminada antes</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>practice, %1</source>
        <translation>repaso, %1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>sin errores</translation>
    </message>
    <message>
        <source>the history file cannot be opened or written here</source>
        <translation>el archivo del historial no se puede abrir ni escribir aquí</translation>
    </message>
    <message>
        <source>another program kept the history busy</source>
        <translation>otro programa mantuvo ocupado el historial</translation>
    </message>
    <message>
        <source>the history file is damaged</source>
        <translation>el archivo del historial está dañado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the history was written by a newer version of quizmaker</source>
        <translation>el historial lo escribió una versión más reciente de quizmaker</translation>
    </message>
    <message>
        <source>the history database failed</source>
        <translation>falló la base de datos del historial</translation>
    </message>
    <message>
        <source>the speech library libespeak-ng is not installed (Debian package libespeak-ng1)</source>
        <translation>la biblioteca de voz libespeak-ng no está instalada (paquete de Debian libespeak-ng1)</translation>
    </message>
    <message>
        <source>the speech library libespeak-ng lacks %1</source>
        <translation>a la biblioteca de voz libespeak-ng le falta %1</translation>
    </message>
    <message>
        <source>the speech library found no voice data (Debian package espeak-ng-data)</source>
        <translation>la biblioteca de voz no encontró datos de voces (paquete de Debian espeak-ng-data)</translation>
    </message>
    <message numerus="yes">
        <source>is %1, but the file holds only %n question record(s)</source>
        <translation>
            <numerusform>es %1, pero el archivo solo tiene %n registro de pregunta</numerusform>
            <numerusform>es %1, pero el archivo solo tiene %n registros de preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: no se puede leer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>Nothing on this computer could show %1. The file is saved there.</source>
        <translation>Ningún programa de este equipo pudo mostrar %1. El archivo está guardado ahí.</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Orden desconocida</translation>
    </message>
    <message>
        <source>No device name given</source>
        <translation>No se indicó ningún nombre de dispositivo</translation>
    </message>
    <message>
        <source>Device name holds a double quote</source>
        <translation>El nombre del dispositivo contiene comillas dobles</translation>
    </message>
    <message>
        <source>Unexpected words after the device name</source>
        <translation>Palabras inesperadas tras el nombre del dispositivo</translation>
    </message>
    <message>
        <source>Play is only supported with wait</source>
        <translation>Play solo se admite con wait</translation>
    </message>
    <message>
        <source>Sound file not found</source>
        <translation>No se encontró el archivo de sonido</translation>
    </message>
    <message>
        <source>Not a WAV file</source>
        <translation>No es un archivo WAV</translation>
    </message>
    <message>
        <source>WAV file holds no sound</source>
        <translation>El archivo WAV no contiene sonido</translation>
    </message>
    <message>
        <source>Sample rate or channel count not supported</source>
        <translation>Frecuencia de muestreo o número de canales no admitidos</translation>
    </message>
    <message>
        <source>Device already open</source>
        <translation>El dispositivo ya está abierto</translation>
    </message>
    <message>
        <source>Device not open</source>
        <translation>El dispositivo no está abierto</translation>
    </message>
    <message>
        <source>A sound is playing</source>
        <translation>Se está reproduciendo un sonido</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>No hay servidor de sonido</translation>
    </message>
    <message>
        <source>Playback failed</source>
        <translation>Falló la reproducción</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Falló la grabación</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>slot %1 holds the control character U+%2, which the editor refuses in a lesson</source>
        <translation>el campo %1 contiene el carácter de control U+%2, que el editor rechaza en una lección</translation>
    </message>
    <message>
        <source>The disk could not be read or written</source>
        <translation>No se pudo leer ni escribir en el disco</translation>
    </message>
    <message>
        <source>The file was written, but its folder could not be flushed to the disk: it may not survive a power cut</source>
        <translation>El archivo se escribió, pero su carpeta no pudo volcarse al disco: quizá no sobreviva a un corte de luz</translation>
    </message>
    <message>
        <source>The file has other names (hard links), from which a new file in its place would part it</source>
        <translation>El archivo tiene otros nombres (enlaces duros), de los que un archivo nuevo en su lugar lo separaría</translation>
    </message>
    <message>
        <source>the history file is damaged, and another program has it open</source>
        <translation>el archivo del historial está dañado y otro programa lo tiene abierto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Lesson SHA-256</source>
        <translation>SHA-256 de la lección</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>First answer</source>
        <translation>Primera respuesta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Para repasar</translation>
    </message>
    <message>
        <source>Days overdue</source>
        <translation>Días de retraso</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>That filename is illegal.</source>
        <translation>Ese nombre de archivo no es válido.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>That device appears to be unavailable.</source>
        <translation>Parece que ese dispositivo no está disponible.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist.</source>
        <translation>Esa ruta no existe.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>No se puede abrir el archivo para ese tipo de acceso.</translation>
    </message>
    <message>
        <source>That file is already open.</source>
        <translation>Ese archivo ya está abierto.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>Este archivo tiene una marca de fin de archivo no estándar, o se intentó leer más allá de la marca de fin de archivo.</translation>
    </message>
    <message>
        <source>The disk is not ready.</source>
        <translation>El disco no está listo.</translation>
    </message>
    <message>
        <source>Total Number of Questions is blank: 1 is kept</source>
        <translation>El número total de preguntas está en blanco: se mantiene 1</translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is less than 1: 1 is kept</source>
        <translation>El número total de preguntas %1 es menor que 1: se mantiene 1</translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is more than the %2: %3 is kept</source>
        <translation>El número total de preguntas %1 supera las que hay (%2): se mantiene %3</translation>
    </message>
    <message>
        <source>Font size %1 is more than %2: 45 is kept</source>
        <translation>El tamaño de letra %1 es mayor que %2: se mantiene 45</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Resp. correcta</translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation>Resp. incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation>Resp. incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation>Resp. incorrecta 3</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Record Editor</source>
        <translation>Editor de registros</translation>
    </message>
    <message>
        <source>%1: Record %2 of %3</source>
        <translation>%1: Registro %2 de %3</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Text File  (*.txt)</source>
        <translation>Archivo de texto  (*.txt)</translation>
    </message>
    <message>
        <source> All Files (*.*)</source>
        <translation> Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Create File?</source>
        <translation>¿Crear archivo?</translation>
    </message>
    <message>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>El archivo %1 no existe. ¿Quieres crearlo?</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Alt+A  Add a record after the last
Alt+D  Delete the record shown
Alt+P, Page Up  Previous record
Alt+N, Page Down  Next record
Alt+I  Insert a question after the one shown
Alt+U, Alt+W  Move the question up, down
Alt+T  Table view, and back (Alt+R)
Ctrl+Z, Ctrl+Shift+Z  Undo, redo
Ctrl+V in the table  Paste rows from a spreadsheet
Alt+O  Open File
Alt+X  Exit
F1  These keys</source>
        <translation>Alt+A  Añadir un registro tras el último
Alt+E  Eliminar el registro mostrado
Alt+N, Page Up  Registro anterior
Alt+G, Page Down  Registro siguiente
Alt+I  Insertar una pregunta tras la mostrada
Alt+U, Alt+J  Subir, bajar la pregunta
Alt+T  Vista de tabla, y volver (Alt+R)
Ctrl+Z, Ctrl+Shift+Z  Deshacer, rehacer
Ctrl+V en la tabla  Pegar filas de una hoja de cálculo
Alt+B  Abrir archivo
Alt+S  Salir
F1  Estas teclas</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Can&apos;t open that file!  %1</source>
        <translation>¡No se puede abrir ese archivo!  %1</translation>
    </message>
    <message>
        <source>That file is not a lesson file.</source>
        <translation>Ese archivo no es un archivo de lección.</translation>
    </message>
    <message>
        <source>Not a Whole Number of Records</source>
        <translation>No es un número entero de registros</translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are not a whole record. A lesson ends so when the editor was stopped while saving; any other file is not a lesson.

Cut those %1 bytes and edit the lesson? No leaves the file as it is.</source>
        <translation>Los últimos %1 bytes de %2 no forman un registro completo. Una lección acaba así cuando el editor se detuvo mientras guardaba; cualquier otro archivo no es una lección.

¿Recortar esos %1 bytes y editar la lección? Con «No», el archivo se queda como está.</translation>
    </message>
    <message>
        <source>Empty File</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <source>The file %1 is empty. Do you want to make it a new lesson?</source>
        <translation>El archivo %1 está vacío. ¿Quieres convertirlo en una lección nueva?</translation>
    </message>
    <message>
        <source>Lesson Cannot Be Written</source>
        <translation>No se puede escribir la lección</translation>
    </message>
    <message>
        <source>This lesson is on a read-only disk or file system, so it cannot be changed there. Copy it to a folder you can write to, then open the copy.</source>
        <translation>Esta lección está en un disco o sistema de archivos de solo lectura, así que no se puede cambiar ahí. Cópiala a una carpeta en la que puedas escribir y abre la copia.</translation>
    </message>
    <message>
        <source>You have no permission to change this lesson file. Ask its owner, or copy it to a folder of your own and open the copy.</source>
        <translation>No tienes permiso para cambiar este archivo de lección. Pídeselo a su propietario, o cópialo a una carpeta tuya y abre la copia.</translation>
    </message>
    <message>
        <source>You have no permission to create files in this folder. Choose a folder of your own for the new lesson.</source>
        <translation>No tienes permiso para crear archivos en esta carpeta. Elige una carpeta tuya para la lección nueva.</translation>
    </message>
    <message>
        <source>Lesson Changed Elsewhere</source>
        <translation>Lección cambiada desde fuera</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1. The editor then opens that one.

Choose No to open the lesson as the other program left it. Your change to it here is then dropped.</source>
        <translation>Otro programa ha cambiado o movido esta lección desde que la abriste.

Elige «Sí» para guardar tu versión, con el cambio que estás haciendo, como una lección nueva junto a ella: %1. El editor abrirá entonces esa.

Elige «No» para abrir la lección tal como la dejó el otro programa. Tu cambio aquí se descartará.</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1.

Choose No to leave the lesson as the other program left it. Your version of it is then dropped.</source>
        <translation>Otro programa ha cambiado o movido esta lección desde que la abriste.

Elige «Sí» para guardar tu versión, con el cambio que estás haciendo, como una lección nueva junto a ella: %1.

Elige «No» para mantener la lección tal como la dejó el otro programa. Tu versión se descartará.</translation>
    </message>
    <message>
        <source>Another program has moved or removed this lesson since you opened it. Your version, with the change you are making, is saved again under its name: %1.</source>
        <translation>Otro programa ha movido o eliminado esta lección desde que la abriste. Tu versión, con el cambio que estás haciendo, se guarda de nuevo con su nombre: %1.</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (editado)</translation>
    </message>
    <message>
        <source>%1 (edited %2)</source>
        <translation>%1 (editado %2)</translation>
    </message>
    <message>
        <source>There are no records less than 1.</source>
        <translation>No hay registros antes del 1.</translation>
    </message>
    <message>
        <source>There are no records greater than %1.</source>
        <translation>No hay registros después del %1.</translation>
    </message>
    <message>
        <source>About to delete file!</source>
        <translation>¡Se va a eliminar el archivo!</translation>
    </message>
    <message>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>Este es el último registro del archivo. Si lo eliminas, se eliminará todo el archivo. El Editor de registros también se cerrará. Elige «Aceptar» para eliminar el archivo.</translation>
    </message>
    <message>
        <source>Sound File :</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Correct Ans. </source>
        <translation>Resp. correcta </translation>
    </message>
    <message>
        <source>Wrong Ans1</source>
        <translation>Resp. incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong Ans2</source>
        <translation>Resp. incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong Ans3</source>
        <translation>Resp. incorrecta 3</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Número de pregunta:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tam. de letra</translation>
    </message>
    <message>
        <source>Introduction #1</source>
        <translation>Introducción n.º 1</translation>
    </message>
    <message>
        <source>Help #1 Text</source>
        <translation>Texto de ayuda n.º 1</translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation>Número total de preguntas</translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>Ready for the runner: %1</source>
        <translation>Lista para quizrunner: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>registro %1, %2</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (y %2 más)</translation>
    </message>
    <message>
        <source>Ready for the runner: %1; but %2</source>
        <translation>Lista para quizrunner: %1; pero %2</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>No está lista: %1</translation>
    </message>
    <message>
        <source>Only the first %1 characters are kept</source>
        <translation>Solo se guardan los primeros %1 caracteres</translation>
    </message>
    <message>
        <source>Stored as ?: the marked characters are not in Windows-1252</source>
        <translation>Se guardan como ?: los caracteres marcados no están en Windows-1252</translation>
    </message>
    <message>
        <source>RECORDS</source>
        <translation>REGISTROS</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>A&amp;brir archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>Set Total to %1</source>
        <translation>Fijar total en %1</translation>
    </message>
    <message>
        <source>Writes multiple-choice lessons for quizrunner.</source>
        <translation>Escribe lecciones de opción múltiple para quizrunner.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Speak the question into its sound file</source>
        <translation>Pronunciar la pregunta y guardarla en su archivo de sonido</translation>
    </message>
    <message>
        <source>Speak the correct answer into its sound file</source>
        <translation>Pronunciar la respuesta correcta y guardarla en su archivo de sonido</translation>
    </message>
    <message>
        <source>Speak wrong answer %1 into its sound file</source>
        <translation>Pronunciar la respuesta incorrecta %1 y guardarla en su archivo de sonido</translation>
    </message>
    <message>
        <source>Record the question from the microphone</source>
        <translation>Grabar la pregunta con el micrófono</translation>
    </message>
    <message>
        <source>Record the correct answer from the microphone</source>
        <translation>Grabar la respuesta correcta con el micrófono</translation>
    </message>
    <message>
        <source>Record wrong answer %1 from the microphone</source>
        <translation>Grabar la respuesta incorrecta %1 con el micrófono</translation>
    </message>
    <message>
        <source>Play the question&apos;s sound file</source>
        <translation>Reproducir el archivo de sonido de la pregunta</translation>
    </message>
    <message>
        <source>Play the correct answer&apos;s sound file</source>
        <translation>Reproducir el archivo de sonido de la respuesta correcta</translation>
    </message>
    <message>
        <source>Play the sound file of wrong answer %1</source>
        <translation>Reproducir el archivo de sonido de la respuesta incorrecta %1</translation>
    </message>
    <message>
        <source>Sound file of the text above</source>
        <translation>Archivo de sonido del texto de arriba</translation>
    </message>
    <message>
        <source>(no sound)</source>
        <translation>(sin sonido)</translation>
    </message>
    <message>
        <source>Recording level</source>
        <translation>Nivel de grabación</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Voice that Speak speaks in</source>
        <translation>Voz que usa «Pronunciar»</translation>
    </message>
    <message>
        <source>There is nothing to speak: the box holds no words.</source>
        <translation>No hay nada que pronunciar: el cuadro no contiene palabras.</translation>
    </message>
    <message>
        <source>The words cannot be spoken: %1.</source>
        <translation>No se pueden pronunciar las palabras: %1.</translation>
    </message>
    <message>
        <source>there is no voice %1</source>
        <translation>no existe la voz %1</translation>
    </message>
    <message>
        <source>Spoken into %1.</source>
        <translation>Pronunciación guardada en %1.</translation>
    </message>
    <message>
        <source>Recorded into %1.</source>
        <translation>Grabación guardada en %1.</translation>
    </message>
    <message>
        <source>The lesson&apos;s sound folder has no free name left for this sound.</source>
        <translation>La carpeta de sonidos de la lección no tiene ningún nombre libre para este sonido.</translation>
    </message>
    <message>
        <source>The sound cannot be saved as %1: %2</source>
        <translation>No se puede guardar el sonido como %1: %2</translation>
    </message>
    <message>
        <source>This slot names no sound file to play.</source>
        <translation>Este campo no indica ningún archivo de sonido que reproducir.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>No se puede reproducir %1: %2.</translation>
    </message>
    <message>
        <source>There is no sound server: nothing can be played or recorded.</source>
        <translation>No hay servidor de sonido: no se puede reproducir ni grabar nada.</translation>
    </message>
    <message>
        <source>Recording: press Stop when done; it stops by itself after 15 seconds.</source>
        <translation>Grabando: pulsa «Detener» al terminar; se detiene sola a los 15 segundos.</translation>
    </message>
    <message>
        <source>The recording held only silence; nothing was saved.</source>
        <translation>La grabación solo contenía silencio; no se guardó nada.</translation>
    </message>
    <message>
        <source>The recording stopped: the sound server went away or refused it.</source>
        <translation>La grabación se detuvo: el servidor de sonido desapareció o la rechazó.</translation>
    </message>
    <message>
        <source>The disk could not be read or written.</source>
        <translation>No se pudo leer ni escribir en el disco.</translation>
    </message>
    <message>
        <source>This change rewrites the whole lesson %1, and a new file in its place would not keep its other names or its owner. The change was not made; the lesson is as it was.</source>
        <translation>Este cambio reescribe toda la lección %1, y un archivo nuevo en su lugar no conservaría sus otros nombres ni su propietario. El cambio no se hizo; la lección está como estaba.</translation>
    </message>
    <message>
        <source>%1 of record %2 holds %3 characters: %4 are kept</source>
        <translation>%1 del registro %2 tiene %3 caracteres: se conservan %4</translation>
    </message>
    <message>
        <source>%1 of record %2: %3</source>
        <translation>%1 del registro %2: %3</translation>
    </message>
    <message>
        <source>Su&amp;ggest</source>
        <translation>Su&amp;gerir</translation>
    </message>
    <message>
        <source>%1; %2 holds a line break</source>
        <translation>%1; %2 contiene un salto de línea</translation>
    </message>
    <message>
        <source>The lesson holds %1 questions, but the total names at most %2.</source>
        <translation>La lección tiene %1 preguntas, pero el total nombra como mucho %2.</translation>
    </message>
</context>
<context>
    <name>quizlesson</name>
    <message>
        <source>the answers go A, B, C, D, but this one is %1 where %2 belongs</source>
        <translation>las respuestas van A, B, C, D, pero esta es %1 donde corresponde %2</translation>
    </message>
    <message>
        <source>the question that starts on line %1 has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation>la pregunta que empieza en la línea %1 no tiene una línea &quot;ANSWER: X&quot; tras sus respuestas</translation>
    </message>
    <message>
        <source>this question has %1 answers, but a lesson&apos;s question has 4 (A to D)</source>
        <translation>esta pregunta tiene %1 respuestas, pero una pregunta de lección tiene 4 (de A a D)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the answers A to D</source>
        <translation>&quot;%1&quot; no es ninguna de las respuestas de A a D</translation>
    </message>
    <message>
        <source>the question that starts here has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation>la pregunta que empieza aquí no tiene una línea &quot;ANSWER: X&quot; tras sus respuestas</translation>
    </message>
    <message>
        <source>this note has %1 fields, but a question is a note of 2 (front and back; the wrong answers are drawn from the other notes) or of 5 (question, correct answer, three wrong answers)</source>
        <translation>esta nota tiene %1 campos, pero una pregunta es una nota de 2 (anverso y reverso; las respuestas incorrectas se sacan de las otras notas) o de 5 (pregunta, respuesta correcta, tres respuestas incorrectas)</translation>
    </message>
    <message>
        <source>the quoted field that starts here has no closing quote</source>
        <translation>el campo entre comillas que empieza aquí no tiene comillas de cierre</translation>
    </message>
    <message>
        <source>a quoted field goes on after its closing quote, but fields here are separated by %1; --separator says which character separates them</source>
        <translation>un campo entre comillas sigue tras sus comillas de cierre, pero aquí los campos están separados por %1; --separator indica qué carácter los separa</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>comas</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>puntos y coma</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabuladores</translation>
    </message>
    <message>
        <source>this is not a KVTML 2 word list</source>
        <translation>esto no es una lista de palabras KVTML 2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) is not in Windows-1252 and would be stored as &quot;?&quot;</source>
        <translation>&quot;%1&quot; (U+%2) no está en Windows-1252 y se guardaría como &quot;?&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 characters long, but a field keeps %3 (a line break counts two); --truncate keeps the first %3</source>
        <translation>&quot;%1&quot; tiene %2 caracteres, pero un campo guarda %3 (un salto de línea cuenta como dos); --truncate guarda los primeros %3</translation>
    </message>
    <message>
        <source>#%1 is not a setting of a lesson; the settings are #title, #font-size, #introduction and #help</source>
        <translation>#%1 no es un ajuste de lección; los ajustes son #title, #font-size, #introduction y #help</translation>
    </message>
    <message>
        <source>this row has %1 fields, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them</source>
        <translation>esta fila tiene %1 campos, pero una pregunta tiene 5 (pregunta, respuesta correcta, tres respuestas incorrectas) y, tras ellos, hasta 5 nombres de archivos de sonido</translation>
    </message>
    <message>
        <source>this row has %1 fields separated by %2, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them; --separator says which character separates them</source>
        <translation>esta fila tiene %1 campos separados por %2, pero una pregunta tiene 5 (pregunta, respuesta correcta, tres respuestas incorrectas) y, tras ellos, hasta 5 nombres de archivos de sonido; --separator indica qué carácter los separa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Respuesta incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Respuesta incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Respuesta incorrecta 3</translation>
    </message>
    <message>
        <source>Question sound</source>
        <translation>Sonido de la pregunta</translation>
    </message>
    <message>
        <source>Correct sound</source>
        <translation>Sonido de la correcta</translation>
    </message>
    <message>
        <source>Wrong sound 1</source>
        <translation>Sonido de la incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong sound 2</source>
        <translation>Sonido de la incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong sound 3</source>
        <translation>Sonido de la incorrecta 3</translation>
    </message>
    <message>
        <source>the first row names the columns and is left out (--no-header keeps it)</source>
        <translation>la primera fila da nombre a las columnas y se omite (--no-header la conserva)</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>no contiene preguntas</translation>
    </message>
    <message>
        <source>a lesson holds at most %1 questions, and this is question %2</source>
        <translation>una lección contiene como máximo %1 preguntas, y esta es la pregunta %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 ya existe; --force lo sustituye</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1: ready for the runner: %2</source>
        <translation>%1: lista para quizrunner: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: ready for the runner: %2 (%n warning(s))</source>
        <translation>
            <numerusform>%1: lista para quizrunner: %2 (%n aviso)</numerusform>
            <numerusform>%1: lista para quizrunner: %2 (%n avisos)</numerusform>
        </translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>--separator takes comma, semicolon, tab or one character</source>
        <translation>--separator admite comma, semicolon, tab o un carácter</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed admite un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, too large for a lesson</source>
        <translation>%1: ocupa más de %2 bytes, demasiado para una lección</translation>
    </message>
    <message>
        <source>is not UTF-8 and was read as Windows-1252</source>
        <translation>no es UTF-8 y se leyó como Windows-1252</translation>
    </message>
    <message>
        <source>wrong answers of %1 drawn from the other entries; --seed %2 draws the same again</source>
        <translation>respuestas incorrectas de %1 sacadas de las otras entradas; --seed %2 vuelve a sacar las mismas</translation>
    </message>
    <message>
        <source>Question Number: note: is %1; import of the export makes it %2</source>
        <translation>Número de pregunta: nota: es %1; al importar lo exportado pasa a ser %2</translation>
    </message>
    <message>
        <source>--say takes question or answer</source>
        <translation>--say admite question o answer</translation>
    </message>
    <message>
        <source>--rate takes words a minute from %1 to %2</source>
        <translation>--rate admite de %1 a %2 palabras por minuto</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>falta una orden</translation>
    </message>
    <message>
        <source>check needs at least one LESSON</source>
        <translation>check necesita al menos una LECCIÓN</translation>
    </message>
    <message>
        <source>import needs one FILE and -o LESSON</source>
        <translation>import necesita un ARCHIVO y -o LECCIÓN</translation>
    </message>
    <message>
        <source>export needs one LESSON</source>
        <translation>export necesita una LECCIÓN</translation>
    </message>
    <message>
        <source>history takes options only</source>
        <translation>history solo admite opciones</translation>
    </message>
    <message>
        <source>speak needs one LESSON</source>
        <translation>speak necesita una LECCIÓN</translation>
    </message>
    <message>
        <source>voices takes nothing more</source>
        <translation>voices no admite nada más</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>%1: is larger than a lesson of 99 questions</source>
        <translation>%1: es mayor que una lección de 99 preguntas</translation>
    </message>
    <message>
        <source>%1: cannot speak: %2</source>
        <translation>%1: no se puede pronunciar: %2</translation>
    </message>
    <message>
        <source>%1: there is no voice %2; quizlesson voices lists them</source>
        <translation>%1: no existe la voz %2; quizlesson voices las lista</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Resp. correcta</translation>
    </message>
    <message>
        <source>has nothing to speak</source>
        <translation>no tiene nada que pronunciar</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1: no se puede crear: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3; %4 kept their sound (--force speaks them anew)</source>
        <translation>%1: pronunciación de %2 guardada en %3; conservan su sonido: %4 (--force las pronuncia de nuevo)</translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3</source>
        <translation>%1: pronunciación de %2 guardada en %3</translation>
    </message>
    <message>
        <source>cannot speak: %1</source>
        <translation>no se puede pronunciar: %1</translation>
    </message>
    <message>
        <source>this entry needs wrong answers, but the file holds only %1 different answers; a list of at least 4 gives three wrong answers to every entry</source>
        <translation>esta entrada necesita respuestas incorrectas, pero el archivo solo tiene %1 respuestas distintas; una lista de al menos 4 da tres respuestas incorrectas a cada entrada</translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its question (--columns picks others)</source>
        <translation>esta entrada no tiene la traducción %1 para su pregunta (--columns elige otras)</translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its answer (--columns picks others)</source>
        <translation>esta entrada no tiene la traducción %1 para su respuesta (--columns elige otras)</translation>
    </message>
    <message>
        <source>--from takes csv, kvtml, anki, aiken or gift</source>
        <translation>--from admite csv, kvtml, anki, aiken o gift</translation>
    </message>
    <message>
        <source>--columns takes numbers separated by commas, as 1,2,3,4,5 or 0,1</source>
        <translation>--columns admite números separados por comas, como 1,2,3,4,5 o 0,1</translation>
    </message>
    <message>
        <source>--columns takes the columns of a CSV file from 1 (1,2,3,4,5 leaves a sixth out), or the two translations of a KVTML list&apos;s question and answer (0,1)</source>
        <translation>--columns admite las columnas de un archivo CSV desde 1 (1,2,3,4,5 omite una sexta), o las dos traducciones de la pregunta y la respuesta de una lista KVTML (0,1)</translation>
    </message>
    <message>
        <source>%1 was written, but may not survive a power cut: its folder could not be flushed to the disk</source>
        <translation>%1 se escribió, pero quizá no sobreviva a un corte de luz: su carpeta no pudo volcarse al disco</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>omitida: %1</translation>
    </message>
    <message>
        <source>the control character U+%1 here is probably &quot;%2&quot; (U+%3), which the program that saved the file wrote as its last byte; a lesson cannot hold it (--blank-controls stores a blank)</source>
        <translation>el carácter de control U+%1 de aquí es probablemente &quot;%2&quot; (U+%3), del que el programa que guardó el archivo escribió solo el último byte; una lección no puede contenerlo (--blank-controls guarda un espacio)</translation>
    </message>
    <message>
        <source>the control character U+%1 here cannot be stored in a lesson (--blank-controls stores a blank)</source>
        <translation>el carácter de control U+%1 de aquí no se puede guardar en una lección (--blank-controls guarda un espacio)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a WAV file, but columns 6 to 10 hold the sound files of the question and its answers (--columns 1,2,3,4,5 leaves a column of notes out)</source>
        <translation>&quot;%1&quot; no es el nombre de un archivo WAV, pero las columnas 6 a 10 contienen los archivos de sonido de la pregunta y de sus respuestas (--columns 1,2,3,4,5 omite una columna de notas)</translation>
    </message>
    <message>
        <source>this is a True/False question, but a lesson&apos;s question has 4 answers (A to D)</source>
        <translation>esta es una pregunta de Verdadero/Falso, pero una pregunta de una lección tiene 4 respuestas (A a D)</translation>
    </message>
    <message>
        <source>a description, not a question, is left out</source>
        <translation>una descripción, que no es una pregunta, se omite</translation>
    </message>
    <message>
        <source>an essay question is left out; a lesson holds multiple choice only</source>
        <translation>una pregunta de ensayo se omite; una lección solo admite opción múltiple</translation>
    </message>
    <message>
        <source>a numerical question is left out; a lesson holds multiple choice only</source>
        <translation>una pregunta numérica se omite; una lección solo admite opción múltiple</translation>
    </message>
    <message>
        <source>a true-false question is left out; a lesson holds multiple choice only</source>
        <translation>una pregunta de verdadero o falso se omite; una lección solo admite opción múltiple</translation>
    </message>
    <message>
        <source>a matching question is left out; a lesson holds multiple choice only</source>
        <translation>una pregunta de emparejamiento se omite; una lección solo admite opción múltiple</translation>
    </message>
    <message>
        <source>a short-answer question is left out; a lesson holds multiple choice only</source>
        <translation>una pregunta de respuesta corta se omite; una lección solo admite opción múltiple</translation>
    </message>
    <message>
        <source>a multiple-choice question of %1 answers is left out; a lesson&apos;s question has 4</source>
        <translation>una pregunta de opción múltiple con %1 respuestas se omite; una pregunta de lección tiene 4</translation>
    </message>
    <message>
        <source>a multiple-choice question that is not one answer right and three wrong is left out</source>
        <translation>una pregunta de opción múltiple que no tiene una respuesta correcta y tres incorrectas se omite</translation>
    </message>
    <message>
        <source>the question&apos;s title that starts here has no closing ::</source>
        <translation>al título de la pregunta que empieza aquí le falta el :: de cierre</translation>
    </message>
    <message>
        <source>the answers that start here have no closing }</source>
        <translation>a las respuestas que empiezan aquí les falta la } de cierre</translation>
    </message>
    <message>
        <source>the elements here are nested more than %1 deep; a word list needs far fewer</source>
        <translation>aquí los elementos se anidan a más de %1 niveles; una lista de palabras necesita muchos menos</translation>
    </message>
    <message>
        <source>this element has more than %1 attributes; a word list&apos;s have one or two</source>
        <translation>este elemento tiene más de %1 atributos; los de una lista de palabras tienen uno o dos</translation>
    </message>
    <message>
        <source>the sound file %1 is not found and is left out</source>
        <translation>el archivo de sonido %1 no se encuentra y se omite</translation>
    </message>
    <message>
        <source>the sound file %1 cannot be read (%2) and is left out</source>
        <translation>el archivo de sonido %1 no se puede leer (%2) y se omite</translation>
    </message>
    <message>
        <source>the sound file %1 is larger than %2 bytes and is left out</source>
        <translation>el archivo de sonido %1 ocupa más de %2 bytes y se omite</translation>
    </message>
    <message>
        <source>GIFT carries no sound files, so the lesson&apos;s stay behind; --to moodle-xml takes them along</source>
        <translation>GIFT no lleva archivos de sonido, así que los de la lección se quedan atrás; --to moodle-xml los lleva consigo</translation>
    </message>
    <message>
        <source>--to takes csv, gift or moodle-xml</source>
        <translation>--to admite csv, gift o moodle-xml</translation>
    </message>
    <message>
        <source>Usage: quizlesson check [--strict] LESSON...
       quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]
                  [--columns LIST] [--seed N] [--title T] [--font-size N] [--introduction T]
                  [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]
       quizlesson export LESSON [--to csv|gift|moodle-xml] [-o FILE] [--raw] [--force]
       quizlesson history [--learner NAME] [--lesson LESSON]
                  [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]
       quizlesson report FILE... [--csv [--raw]]
       quizlesson due [--learner NAME] [--date YYYY-MM-DD] [--csv]
       quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]
       quizlesson spelling WORDS -o LESSON [--title T] [--language en|de|fr|es] [--seed N]
                  [--explain] [--force]
       quizlesson voices
       quizlesson --help | --version
</source>
        <translation>Uso: quizlesson check [--strict] LECCIÓN...
     quizlesson import ARCHIVO -o LECCIÓN [--from FORMATO] [--separator C] [--header|--no-header]
                [--columns LISTA] [--seed N] [--title T] [--font-size N] [--introduction T]
                [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]
     quizlesson export LECCIÓN [--to csv|gift|moodle-xml] [-o ARCHIVO] [--raw] [--force]
     quizlesson history [--learner NOMBRE] [--lesson LECCIÓN]
                [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]
     quizlesson report ARCHIVO... [--csv [--raw]]
     quizlesson due [--learner NOMBRE] [--date AAAA-MM-DD] [--csv]
     quizlesson speak LECCIÓN [--say question|answer] [--voice NOMBRE] [--rate N] [--force]
     quizlesson spelling PALABRAS -o LECCIÓN [--title T] [--language en|de|fr|es] [--seed N]
                [--explain] [--force]
     quizlesson voices
     quizlesson --help | --version
</translation>
    </message>
    <message>
        <source>Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.

  check      says for each LESSON whether quizrunner runs it, and if not, every reason
             as file:record:field: message; warns of what a learner would stumble on
  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:
             question, correct answer, three wrong answers, then optionally the sound
             files (.wav) of the question and of the four answers; or from a KVTML word
             list, an Anki &quot;Notes in Plain Text&quot; export, an Aiken quiz or Moodle&apos;s
             multiple-choice questions in GIFT (other kinds are left out, with a note)
  export     writes LESSON as CSV, its header as #title:, #font-size:, #introduction:
             and #help: lines (to standard output without -o); or for Moodle, as GIFT
             or Moodle XML: a multiple-choice question each in the title&apos;s category,
             Moodle XML with the sound files inside
  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now;
             as CSV with login, computer and the lesson&apos;s SHA-256 (--csv), one row per
             question asked (--questions), or the grades Moodle&apos;s gradebook imports, a
             column per lesson (--moodle-grades), or the statements kept for a
             Learning Record Store as JSON lines (--xapi)
  report     merges files of history --questions from many computers, a run in two
             files counted once, and tells per question how often it was asked, the
             share right and each wrong answer&apos;s share; --csv for a spreadsheet
  due        lists each learner&apos;s questions due on a day (today without --date): lesson,
             question, right answer, due date and days overdue; --csv for a spreadsheet
  speak      speaks each question of LESSON into a WAV file in a folder beside it,
             named after it, and names the file in the question&apos;s sound slot; a slot
             that names a file already keeps it
  spelling   makes LESSON a spoken spelling test from WORDS, a word a line, or a word, a
             comma and a sentence: three wrong spellings a word, never a word of the
             language&apos;s dictionary
  voices     lists the voices speak takes: identifier, language, name

  --strict             check: warnings fail too; import: an Aiken question that does not
                       fit refuses the whole file instead of being left out
  -o, --output FILE    the file to write
  --from FORMAT        csv, kvtml, anki, aiken or gift (told by the file&apos;s content)
  --to FORMAT          export: csv (the default), gift or moodle-xml
  --separator C        CSV: comma, semicolon, tab or the character (found from the file)
  --header, --no-header  CSV: the first row names the columns, or is a question
  --columns LIST       CSV: the columns to import, in order (1,2,3,4,5 leaves a sixth out);
                       KVTML: the translations of the question and the answer (0,1)
  --seed N             the same N draws the same wrong answers for a word list
  --title T            the lesson&apos;s title
  --font-size N        points of the question and answer texts, 10 to 60 (20)
  --introduction T     the introduction shown on request
  --help-text T        the help shown after the introduction
  --truncate           keep the first 20 characters of a longer text instead of refusing
  --blank-controls     store a blank for a control character instead of refusing it
  --date YYYY-MM-DD    due: the day to list (today)
  --language CODE      spelling: en (the default), de, fr or es, for its rules and dictionary
  --explain            spelling: a note for each word of its wrong spellings and their rules
  --pick best|last     history --moodle-grades: each lesson&apos;s best (the default) or
                       last percentage
  --raw                export, history, report: every text as it is, also one that a
                       spreadsheet would take for a formula
  --force              replace FILE if it exists; speak: speak every question anew
  --say WHAT           speak: the question (the default) or the correct answer
  --voice NAME         speak: a voice&apos;s identifier, name or language (en)
  --rate N             speak: words a minute, 80 to 450 (175)

Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be
written, 2 when the command line is wrong, 3 when a file was written but its folder
could not be flushed to the disk, so that it may not survive a power cut, 4 when
import wrote the lesson but left questions of the file out (each is listed).
</source>
        <translation>Comprueba, crea y exporta los archivos de lección de quizbuilder y quizrunner.

  check      indica para cada LECCIÓN si quizrunner la ejecuta y, si no, todos los
             motivos como archivo:registro:campo: mensaje; avisa de aquello con lo que
             tropezaría un alumno
  import     crea LECCIÓN a partir de un archivo CSV guardado por una hoja de cálculo,
             una fila por pregunta: pregunta, respuesta correcta, tres respuestas
             incorrectas y, si se quiere, los archivos de sonido (.wav) de la pregunta y
             de las cuatro respuestas; o a partir de una lista de palabras KVTML, una
             exportación &quot;Notas en texto plano&quot; (Notes in Plain Text) de Anki, un
             cuestionario Aiken o las preguntas de opción múltiple de Moodle en GIFT
             (los demás tipos se omiten, con una nota)
  export     escribe LECCIÓN como CSV, con su cabecera en líneas #title:, #font-size:,
             #introduction: y #help: (en la salida estándar si no se da -o); o para
             Moodle, como GIFT o Moodle XML: una pregunta de opción múltiple por
             pregunta en la categoría del título, Moodle XML con los sonidos dentro
  history    lista las sesiones que registró quizrunner, de un alumno o de LECCIÓN tal
             como es ahora; como CSV con usuario, ordenador y el SHA-256 de la lección
             (--csv), una fila por pregunta hecha (--questions), las notas que importa
             el libro de calificaciones de Moodle, una columna por lección
             (--moodle-grades), o las declaraciones guardadas para un Learning Record
             Store como líneas JSON (--xapi)
  report     une archivos de history --questions de muchos ordenadores, contando una
             vez la sesión que esté en dos archivos, y dice por pregunta cuántas veces
             se hizo, la parte de aciertos y la de cada respuesta errónea; --csv para
             una hoja de cálculo
  due        lista las preguntas pendientes de cada alumno en un día (hoy sin --date):
             lección, pregunta, respuesta correcta, fecha y días de retraso; --csv para una
             hoja de cálculo
  speak      pronuncia cada pregunta de LECCIÓN en un archivo WAV, dentro de una carpeta
             junto a ella que lleva su nombre, y pone el nombre del archivo en el campo de
             sonido de la pregunta; un campo que ya nombra un archivo lo conserva
  spelling   hace de PALABRAS (una palabra por línea, o una palabra, una coma y una frase)
             una prueba de ortografía hablada LECCIÓN: tres grafías incorrectas por palabra,
             nunca una palabra del diccionario del idioma
  voices     lista las voces que admite speak: identificador, idioma, nombre

  --strict             check: también fallan los avisos; import: una pregunta Aiken que no
                       cabe rechaza todo el archivo en vez de omitirse
  -o, --output ARCHIVO el archivo que se escribe
  --from FORMATO       csv, kvtml, anki, aiken o gift (se deduce del contenido del
                       archivo)
  --to FORMATO         export: csv (lo predeterminado), gift o moodle-xml
  --separator C        CSV: comma, semicolon, tab o el carácter (se deduce del archivo)
  --header, --no-header  CSV: la primera fila da nombre a las columnas, o es una pregunta
  --columns LISTA      CSV: las columnas que importar, en su orden (1,2,3,4,5 omite una
                       sexta); KVTML: las traducciones de la pregunta y de la respuesta (0,1)
  --seed N             el mismo N saca las mismas respuestas incorrectas para una lista
                       de palabras
  --title T            el título de la lección
  --font-size N        puntos de los textos de pregunta y respuestas, de 10 a 60 (20)
  --introduction T     la introducción que se muestra a petición
  --help-text T        la ayuda que se muestra tras la introducción
  --truncate           conservar los primeros 20 caracteres de un texto más largo en vez
                       de rechazarlo
  --blank-controls     guardar un espacio por un carácter de control en vez de rechazarlo
  --date AAAA-MM-DD    due: el día que se lista (hoy)
  --language CÓDIGO    spelling: en (predeterminado), de, fr o es, para sus reglas y su
                       diccionario
  --explain            spelling: una nota por palabra con sus grafías incorrectas y sus
                       reglas
  --pick best|last     history --moodle-grades: el mejor (por defecto) o el último
                       porcentaje de cada lección
  --raw                export, history, report: cada texto tal cual, también uno que una hoja
                       de cálculo tomaría por una fórmula
  --force              sustituir ARCHIVO si existe; speak: pronunciar de nuevo cada pregunta
  --say QUÉ            speak: la pregunta (lo predeterminado) o la respuesta correcta
  --voice NOMBRE       speak: identificador, nombre o idioma de una voz (en)
  --rate N             speak: palabras por minuto, de 80 a 450 (175)

Estado de salida: 0 si todas las lecciones se ejecutan, 1 si alguna se rechazaría o no se
puede escribir, 2 si la línea de órdenes es incorrecta, 3 si se escribió un archivo pero su
carpeta no pudo volcarse al disco, de modo que quizá no sobreviva a un corte de luz, 4 si
import escribió la lección pero omitió preguntas del archivo (cada una se indica).
</translation>
    </message>
    <message>
        <source>report needs one or more files written by quizlesson history --questions</source>
        <translation>report necesita uno o más archivos escritos por quizlesson history --questions</translation>
    </message>
    <message>
        <source>%1: line %2 is not a line of quizlesson history --questions</source>
        <translation>%1: la línea %2 no es una línea de quizlesson history --questions</translation>
    </message>
    <message>
        <source>The files hold no question asked in a run.</source>
        <translation>Los archivos no contienen ninguna pregunta hecha en una sesión.</translation>
    </message>
    <message>
        <source>%1, record %2: %3 (right answer: %4)</source>
        <translation>%1, registro %2: %3 (respuesta correcta: %4)</translation>
    </message>
    <message>
        <source>asked: %1, right: %2%</source>
        <translation>hecha: %1, correcta: %2%</translation>
    </message>
    <message>
        <source>Everybody answers it right.</source>
        <translation>Todos la responden bien.</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
    <message>
        <source>%1: %2%, a wrong answer hardly anybody chooses</source>
        <translation>%1: %2%, una respuesta errónea que casi nadie elige</translation>
    </message>
    <message>
        <source>no answer: %1%</source>
        <translation>sin respuesta: %1%</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Right (%)</source>
        <translation>Correcta (%)</translation>
    </message>
    <message>
        <source>Everybody right</source>
        <translation>Todos bien</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Chosen (%)</source>
        <translation>Elegida (%)</translation>
    </message>
    <message>
        <source>Hardly chosen</source>
        <translation>Casi nunca elegida</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>--pick takes best or last, not %1</source>
        <translation>--pick acepta best o last, no %1</translation>
    </message>
    <message>
        <source>history takes one of --csv, --questions, --moodle-grades and --xapi</source>
        <translation>history acepta solo una de --csv, --questions, --moodle-grades y --xapi</translation>
    </message>
    <message>
        <source>due takes options only</source>
        <translation>due solo admite opciones</translation>
    </message>
    <message>
        <source>--date takes a day as YYYY-MM-DD, such as 2026-12-22</source>
        <translation>--date admite un día como AAAA-MM-DD, por ejemplo 2026-12-22</translation>
    </message>
    <message>
        <source>spelling needs one WORDS file and -o LESSON</source>
        <translation>spelling necesita un archivo WORDS y -o LESSON</translation>
    </message>
    <message>
        <source>--language takes en, de, fr or es</source>
        <translation>--language admite en, de, fr o es</translation>
    </message>
    <message>
        <source>%1 holds %2 words, and a lesson holds at most %3 questions: split the list into lists of %3 words or fewer</source>
        <translation>%1 contiene %2 palabras, y una lección contiene como máximo %3 preguntas: divida la lista en listas de %3 palabras o menos</translation>
    </message>
    <message>
        <source>holds no words</source>
        <translation>no contiene palabras</translation>
    </message>
    <message>
        <source>the line has no word before its comma</source>
        <translation>la línea no tiene ninguna palabra antes de su coma</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters of an answer</source>
        <translation>%1 es más larga que los %2 caracteres de una respuesta</translation>
    </message>
    <message>
        <source>there is no dictionary of the language %1 at %2, so a wrong spelling could be a real word: install the package %3</source>
        <translation>no hay ningún diccionario del idioma %1 en %2, así que una grafía errónea podría ser una palabra real: instale el paquete %3</translation>
    </message>
    <message>
        <source>Which is right?</source>
        <translation>¿Cuál es correcta?</translation>
    </message>
    <message>
        <source>only %1 of the %2 wrong spellings of %3 could be made; the rest of its row is blank</source>
        <translation>solo se pudieron formar %1 de las %2 grafías erróneas de %3; el resto de su fila está en blanco</translation>
    </message>
    <message>
        <source>the wrong spellings of %1: %2</source>
        <translation>las grafías erróneas de %1: %2</translation>
    </message>
</context>
<context>
    <name>runner</name>
    <message>
        <source>Quellora W95 Ver. 2.00</source>
        <extracomment>The program&apos;s name and version; keep it.</extracomment>
        <translation>Quellora W95 Ver. 2.00</translation>
    </message>
    <message>
        <source>The fastest way to create multiple choice tests and lessons.</source>
        <translation>La forma más rápida de crear pruebas y lecciones de opción múltiple.</translation>
    </message>
    <message>
        <source>The purpose of this program is to allow one to prepare and run a lesson or test  for themselves or their children in vocabulary, spelling, antonym, synonym, math, or languages....</source>
        <translation>Este programa sirve para preparar y hacer una lección o prueba, para uno mismo o para los hijos, de vocabulario, ortografía, antónimos, sinónimos, matemáticas o idiomas....</translation>
    </message>
    <message>
        <source>1- After selecting the Quillmark icon a window will appear.  The window will allow you to create or select an existing *.txt file.  Select an existing *.txt file or create your own.  A window will appear that will allow you to enter the number of questions; default is one, title, introduction and help of your lesson.  You can enter between one and fifty questions per lesson.  Enter the title of the lesson you are creating and the font size you desire.</source>
        <translation>1- Al seleccionar el icono de Quillmark aparecerá una ventana.  La ventana te permitirá crear un archivo *.txt o seleccionar uno existente.  Selecciona un archivo *.txt existente o crea el tuyo.  Aparecerá una ventana en la que podrás introducir el número de preguntas (uno de forma predeterminada), el título, la introducción y la ayuda de tu lección.  Puedes introducir entre una y cincuenta preguntas por lección.  Escribe el título de la lección que estás creando y el tamaño de letra que quieras.</translation>
    </message>
    <message>
        <source>Each field (question, answer, intrduction or help) can have up to 20 characters maximum. On Quellora lesson screen, point and click over the blue area to activate the introduction and help (reminder where to get help and introduction).</source>
        <translation>Cada campo (pregunta, respuesta, introducción o ayuda) puede tener 20 caracteres como máximo. En la pantalla de lección de Quellora, haz clic sobre la zona azul para ver la introducción y la ayuda (recuerda dónde encontrar la ayuda y la introducción).</translation>
    </message>
    <message>
        <source>2- Select the add icon.  If you are creating a new lesson select the add icon to begin adding your questions and responses.  If it is an existing lesson then select the previous or next icons to move within the lesson.  If you select the delete icon it will delete the current question (screen currently displayed).</source>
        <translation>2- Selecciona el icono de añadir.  Si estás creando una lección nueva, selecciona el icono de añadir para empezar a añadir tus preguntas y respuestas.  Si es una lección existente, selecciona los iconos de anterior o siguiente para moverte por la lección.  Si seleccionas el icono de eliminar, se eliminará la pregunta actual (la pantalla que se muestra en ese momento).</translation>
    </message>
    <message>
        <source>3- Enter your total number of questions.  Default is 1.</source>
        <translation>3- Introduce el número total de preguntas.  De forma predeterminada es 1.</translation>
    </message>
    <message>
        <source>4- Enter the one correct and three incorrect responses to your. The first answer alway a correct answer; Each run, the software will randomly displays them in different location.</source>
        <translation>4- Escribe la respuesta correcta y las tres incorrectas de tu pregunta. La primera respuesta es siempre la correcta; en cada sesión, el programa las muestra al azar en posiciones distintas.</translation>
    </message>
    <message>
        <source>5- Click the add  icon.  Then proceed to the next question and repeat the previous steps.  When you have entered all questions and responses select the exit icon.  You should have returned to the Windows 95.</source>
        <translation>5- Haz clic en el icono de añadir.  Después pasa a la siguiente pregunta y repite los pasos anteriores.  Cuando hayas introducido todas las preguntas y respuestas, selecciona el icono de salir.  Deberías haber vuelto a Windows 95.</translation>
    </message>
    <message>
        <source>6- Select the Quellora icon to begin a lesson.  The open data file window should appear.  To begin your lesson select the previously created text file from Quillmark and following the screen.</source>
        <translation>6- Selecciona el icono de Quellora para empezar una lección.  Debería aparecer la ventana para abrir el archivo de datos.  Para empezar tu lección, selecciona el archivo de texto que creaste antes con Quillmark y sigue las indicaciones de la pantalla.</translation>
    </message>
    <message>
        <source>Getting a copy of this help for your reference by using NotePad to open and print the readme.txt</source>
        <translation>Puedes tener una copia de esta ayuda a mano abriendo e imprimiendo readme.txt con NotePad.</translation>
    </message>
    <message>
        <source>QUELLORA</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation>QUELLORA</translation>
    </message>
    <message>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>¡No hay archivo de datos o hay un problema en el archivo de datos!</translation>
    </message>
    <message>
        <source>Multiple Choice Test #1</source>
        <translation>Prueba de opción múltiple n.º 1</translation>
    </message>
    <message>
        <source>WELCOME   TO   QUELLORA VER. 2.00</source>
        <extracomment>QUELLORA is the program&apos;s name; keep it.</extracomment>
        <translation>BIENVENIDOS   A   QUELLORA VER. 2.00</translation>
    </message>
    <message>
        <source>Title picture: a chalkboard reading Multiple Choice, above four answer tiles A to D</source>
        <translation>Imagen del título: una pizarra en la que pone Opción múltiple, sobre cuatro casillas de respuesta de la A a la D</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Helps</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Learner</source>
        <translation>A&amp;lumno</translation>
    </message>
    <message>
        <source>&amp;New learner...</source>
        <translation>&amp;Nuevo alumno...</translation>
    </message>
    <message>
        <source>N&amp;obody</source>
        <translation>Na&amp;die</translation>
    </message>
    <message>
        <source>Who is taking the test?</source>
        <translation>¿Quién hace la prueba?</translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation>El nombre de un alumno tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Open Data File</source>
        <translation>Abrir archivo de datos</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Lessons  •  Tests  •  Certificates</source>
        <translation>Lecciones  •  Pruebas  •  Certificados</translation>
    </message>
    <message>
        <source>Runs a multiple-choice lesson as a test.</source>
        <translation>Ejecuta una lección de opción múltiple como prueba.</translation>
    </message>
    <message>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <translation>¿CUÁNTAS PREGUNTAS QUIERES HACER? HASTA %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>Question # %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>&amp;NEXT QUESTION</source>
        <translation>SIGUIE&amp;NTE</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>T&amp;ERMINAR</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>YOU MADE %1%, YOUR GRADE IS:</source>
        <translation>HAS ACERTADO EL %1 %; TU NOTA ES:</translation>
    </message>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TIEMPO TOTAL: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>TOTAL DE PREGUNTAS: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>FECHA DE HOY: %1</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>POR FAVOR, ESCRIBE TU NOMBRE PARA EL CERTIFICADO</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ESCRIBE TU NOMBRE</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>¿Quieres empezar otra sesión?</translation>
    </message>
    <message>
        <source>This run could not be recorded in the history. The results above are not affected.</source>
        <translation>Esta sesión no se pudo guardar en el historial. Los resultados de arriba no cambian.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All lessons</source>
        <translation>Todas las lecciones</translation>
    </message>
    <message>
        <source>Most missed in this lesson</source>
        <translation>Las más falladas de esta lección</translation>
    </message>
    <message>
        <source>Choose a lesson to see its most missed questions.</source>
        <translation>Elige una lección para ver sus preguntas más falladas.</translation>
    </message>
    <message>
        <source>Missed in this run</source>
        <translation>Falladas en esta sesión</translation>
    </message>
    <message>
        <source>%1: %2 (%3×)</source>
        <translation>%1: %2 (%3×)</translation>
    </message>
    <message>
        <source>&amp;Practise these</source>
        <translation>&amp;Repasar estas</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Export the runs shown as CSV</source>
        <translation>Exportar como CSV las sesiones mostradas</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The runs could not be saved as %1.</source>
        <translation>No se pudieron guardar las sesiones como %1.</translation>
    </message>
    <message>
        <source>&amp;Remove learner&apos;s history...</source>
        <translation>&amp;Borrar historial del alumno...</translation>
    </message>
    <message>
        <source>Remove every run of %1 from the history? This cannot be undone.</source>
        <translation>¿Borrar del historial todas las sesiones de %1? Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>The history cannot be opened now.</source>
        <translation>Ahora no se puede abrir el historial.</translation>
    </message>
    <message>
        <source>Nothing was missed in this run, so there is nothing to practise.</source>
        <translation>En esta sesión no se falló nada, así que no hay nada que repasar.</translation>
    </message>
    <message>
        <source>The lesson %1 is no longer there, so its questions cannot be practised.</source>
        <translation>La lección %1 ya no está, así que no se pueden repasar sus preguntas.</translation>
    </message>
    <message>
        <source>The lesson %1 was changed since this run, so the missed questions may no longer be in it.</source>
        <translation>La lección %1 ha cambiado desde esta sesión, así que puede que las preguntas falladas ya no estén en ella.</translation>
    </message>
    <message>
        <source>MISSED QUESTIONS</source>
        <translation>PREGUNTAS FALLADAS</translation>
    </message>
    <message>
        <source>Nothing missed</source>
        <translation>Sin fallos</translation>
    </message>
    <message>
        <source>PRACTISE &amp;MISSED</source>
        <translation>REPASAR LO QUE SALIÓ &amp;MAL</translation>
    </message>
    <message>
        <source>Asks just the missed questions again. Key: M</source>
        <translation>Vuelve a preguntar solo las falladas. Tecla: M</translation>
    </message>
    <message>
        <source>Nothing was missed, so there is nothing to practise. Key: M</source>
        <translation>No se falló nada, así que no hay nada que repasar. Tecla: M</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>no hay ninguna impresora</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <translation>la impresora no respondió</translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation>la impresora %1 está detenida</translation>
    </message>
    <message>
        <source>the printer %1 does not accept jobs</source>
        <translation>la impresora %1 no acepta trabajos</translation>
    </message>
    <message>
        <source>the printer %1 did not take it</source>
        <translation>la impresora %1 no lo aceptó</translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It was saved as %2</source>
        <translation>No se pudo imprimir el certificado: %1.

Se guardó como %2</translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It could not be saved in %2 either.</source>
        <translation>No se pudo imprimir el certificado: %1.

Tampoco se pudo guardar en %2.</translation>
    </message>
    <message>
        <source>Le&amp;sson</source>
        <translation>Le&amp;cción</translation>
    </message>
    <message>
        <source>CERTIFICATE</source>
        <translation>CERTIFICADO</translation>
    </message>
    <message>
        <source>This certificate is awarded to</source>
        <translation>Este certificado se concede a</translation>
    </message>
    <message>
        <source>for the lesson</source>
        <translation>por la lección</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tiempo empleado: %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Preguntas: %1</translation>
    </message>
    <message>
        <source>Print a certificate with a name: F2 or %1</source>
        <extracomment>%1 is the PRINT button&apos;s caption.</extracomment>
        <translation>Imprimir un certificado con nombre: F2 o %1</translation>
    </message>
    <message>
        <source>%1: right</source>
        <translation>%1: correcta</translation>
    </message>
    <message>
        <source>%1: wrong, try again</source>
        <translation>%1: incorrecta, inténtalo otra vez</translation>
    </message>
    <message>
        <source>%1 is learning</source>
        <translation>%1 está aprendiendo</translation>
    </message>
    <message>
        <source>Who is learning?</source>
        <translation>¿Quién está aprendiendo?</translation>
    </message>
    <message>
        <source>Choose who is learning: a click, Space or Return.</source>
        <translation>Elegir quién está aprendiendo: un clic, Espacio o Intro.</translation>
    </message>
    <message>
        <source>The history file was damaged. It was kept as %1, and a new history was started.</source>
        <translation>El archivo del historial estaba dañado. Se ha guardado como %1 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged, but another runner has it open, so it was left as it is.</source>
        <translation>El archivo del historial %1 está dañado, pero otro programa de pruebas lo tiene abierto, así que se ha dejado como está.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the runner. Its runs can be seen, but no run is recorded in it.</source>
        <translation>El archivo del historial %1 fue escrito por una versión más reciente del programa de pruebas. Sus sesiones se pueden ver, pero no se registra ninguna sesión en él.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <extracomment>A run&apos;s point on the progress chart, for a screen reader: its date and percentage.</extracomment>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>Choose a learner and a lesson to see their progress.</source>
        <translation>Elegir un alumno y una lección para ver su progreso.</translation>
    </message>
    <message>
        <source>This learner has not finished this lesson yet.</source>
        <translation>Este alumno aún no ha terminado esta lección.</translation>
    </message>
    <message>
        <source>Choose a run to see the questions it missed.</source>
        <translation>Elegir una sesión para ver sus preguntas falladas.</translation>
    </message>
    <message>
        <source>MISSED AGAIN IN THIS PRACTICE</source>
        <translation>FALLADAS OTRA VEZ EN ESTA PRÁCTICA</translation>
    </message>
    <message>
        <source>%1: %2 (skipped)</source>
        <translation>%1: %2 (omitida)</translation>
    </message>
    <message>
        <source>%1: %2 (you chose: %3)</source>
        <translation>%1: %2 (elegiste: %3)</translation>
    </message>
    <message>
        <source>%1, right answer %2, skipped</source>
        <translation>%1, respuesta correcta %2, omitida</translation>
    </message>
    <message>
        <source>%1, right answer %2, you chose %3</source>
        <translation>%1, respuesta correcta %2, elegiste %3</translation>
    </message>
    <message>
        <source>Teacher</source>
        <extracomment>Under the line a teacher signs on.</extracomment>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Parent</source>
        <extracomment>Under the line a parent signs on.</extracomment>
        <translation>Madre o padre</translation>
    </message>
    <message>
        <source>The certificate went to the printer %1.</source>
        <translation>El certificado se envió a la impresora %1.</translation>
    </message>
    <message>
        <source>The certificate is saved as %1.</source>
        <translation>El certificado está guardado como %1.</translation>
    </message>
    <message numerus="yes">
        <source>PRACTICE OF %n MISSED QUESTION(S)</source>
        <translation>
            <numerusform>PRÁCTICA DE %n PREGUNTA FALLADA</numerusform>
            <numerusform>PRÁCTICA DE %n PREGUNTAS FALLADAS</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Scanning...</source>
        <translation>&amp;Barrido...</translation>
    </message>
    <message>
        <source>How many seconds should the focus stay on each control while %1 scans? From 0.5 to 5, in steps of 0.5; empty for no scanning.</source>
        <translation>¿Cuántos segundos debe quedarse el foco en cada control cuando %1 usa el barrido? De 0.5 a 5, en pasos de 0.5; vacío para no usar el barrido.</translation>
    </message>
    <message>
        <source>The focus can stay from 0.5 to 5 seconds on each control, in steps of 0.5, such as 1.5.</source>
        <translation>El foco puede quedarse de 0.5 a 5 segundos en cada control, en pasos de 0.5, como 1.5.</translation>
    </message>
    <message>
        <source>The history could not keep this pace, so scanning stays as it was.</source>
        <translation>El historial no pudo guardar este ritmo, así que el barrido sigue como estaba.</translation>
    </message>
    <message>
        <source>Scans while the program runs: the focus moves by itself every SECONDS (0.5 to 5, in steps of 0.5), and Space or Return chooses.</source>
        <translation>Barrido mientras el programa está abierto: el foco avanza solo cada SEGUNDOS (de 0,5 a 5, en pasos de 0,5), y Espacio o Intro elige.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>The value of the option --scan, in capitals as the help shows it.</extracomment>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>--scan takes seconds from 0.5 to 5 in steps of 0.5, such as 1.5.</source>
        <translation>--scan admite segundos de 0.5 a 5 en pasos de 0.5, como 1.5.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3. %4</source>
        <extracomment>%1 is the question&apos;s number, %2 the number asked, %3 the question, %4 its four answers.</extracomment>
        <translation>Pregunta %1 de %2: %3. %4</translation>
    </message>
    <message>
        <source>You made %1%, your grade is %2; questions missed: %3</source>
        <translation>Has obtenido un %1%, tu nota es %2; preguntas falladas: %3</translation>
    </message>
    <message>
        <source>TODAY&apos;S WORDS</source>
        <translation>PALABRAS DE HOY</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Words (%1)</source>
        <translation>Palabras de &amp;hoy (%1)</translation>
    </message>
    <message>
        <source>&amp;TYPE THE MISSED</source>
        <translation>&amp;TECLEAR LAS FALLADAS</translation>
    </message>
    <message>
        <source>Type each missed answer until it is right (T).</source>
        <translation>Teclea cada respuesta fallada hasta que sea correcta (T).</translation>
    </message>
    <message>
        <source>Type the answer and press Return. Alt+Q plays the question&apos;s sound; Escape leaves.</source>
        <translation>Teclea la respuesta y pulsa Intro. Alt+Q reproduce el sonido de la pregunta; Escape sale.</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Hear the question (Alt+Q)</source>
        <translation>Escuchar la pregunta (Alt+Q)</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Almost: it is %1.</source>
        <translation>Casi: es %1.</translation>
    </message>
    <message>
        <source>Not quite: it is %1.</source>
        <translation>No del todo: es %1.</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Pulsa Intro para seguir.</translation>
    </message>
</context>
</TS>
