<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>sb::AboutDialog</name>
    <message>
        <source>About Stormbell Alerts</source>
        <translation>Acerca de Stormbell Alerts</translation>
    </message>
    <message>
        <source>Stormbell Alerts shows live severe-weather alerts for your stations.</source>
        <translation>Stormbell Alerts muestra en directo las alertas de tiempo severo de sus estaciones.</translation>
    </message>
    <message>
        <source>Stormbell Alerts is powered by real-time WeatherBug weather</source>
        <translation>Stormbell Alerts funciona con las estaciones meteorológicas en tiempo real de</translation>
    </message>
    <message>
        <source>Watches, warnings and advisories from weather.gov, as they are issued.</source>
        <translation>Vigilancias, avisos y advertencias de weather.gov, en cuanto se emiten.</translation>
    </message>
    <message>
        <source>stations -- delivering live neighborhood weather reports to you every second of the day.</source>
        <translation>WeatherBug, que le entregan el tiempo de su vecindario en vivo a cada segundo del día.</translation>
    </message>
    <message>
        <source>Alerts from the National Weather Service</source>
        <translation>Alertas del Servicio Meteorológico Nacional de EE. UU.</translation>
    </message>
    <message>
        <source>Weather data feed</source>
        <translation>Fuente de datos meteorológicos</translation>
    </message>
    <message>
        <source>Place data: GeoNames (geonames.org), CC BY 4.0</source>
        <translation>Datos de lugares: GeoNames (geonames.org), CC BY 4.0</translation>
    </message>
    <message>
        <source>US territories&apos; place data: SimpleMaps (simplemaps.com), CC BY 4.0</source>
        <translation>Datos de lugares de los territorios de EE. UU.: SimpleMaps (simplemaps.com), CC BY 4.0</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre el sitio web del fabricante</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Escribe un correo electrónico al fabricante</translation>
    </message>
    <message>
        <source>Opens the weather data service&apos;s web site</source>
        <translation>Abre el sitio web del servicio de datos meteorológicos</translation>
    </message>
    <message>
        <source>Shows the program&apos;s licence and the third-party notices</source>
        <translation>Muestra la licencia del programa y los avisos legales de terceros</translation>
    </message>
</context>
<context>
    <name>sb::AlertAreaMap</name>
    <message>
        <source>Map of the warned area</source>
        <translation>Mapa de la zona avisada</translation>
    </message>
    <message>
        <source>The station is inside the warned area.</source>
        <translation>La estación está dentro de la zona avisada.</translation>
    </message>
    <message>
        <source>The station is outside the warned area.</source>
        <translation>La estación está fuera de la zona avisada.</translation>
    </message>
</context>
<context>
    <name>sb::AlertFiltersPage</name>
    <message>
        <source>Alert Filters</source>
        <translation>Filtros de alertas</translation>
    </message>
    <message>
        <source>&amp;Ignore alerts that include the following words/phrases</source>
        <translation>&amp;Ignorar las alertas que incluyan las siguientes palabras o frases</translation>
    </message>
    <message>
        <source>&amp;Show alerts that include the following words/phrases</source>
        <translation>&amp;Mostrar solo las alertas que incluyan las siguientes palabras o frases</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected word(s)/phrase(s)?</source>
        <translation>¿Seguro que desea quitar las palabras o frases seleccionadas?</translation>
    </message>
    <message>
        <source>A filter word must contain at least one letter or digit.</source>
        <translation>Una palabra de filtro debe contener al menos una letra o un dígito.</translation>
    </message>
    <message>
        <source>&amp;Type a word or phrase, and click Add.</source>
        <translation>&amp;Escriba una palabra o frase y haga clic en Agregar.</translation>
    </message>
    <message>
        <source>Words and phrases</source>
        <translation>Palabras y frases</translation>
    </message>
    <message>
        <source>The words and phrases the alerts are filtered by</source>
        <translation>Las palabras y frases con las que se filtran las alertas</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrema</translation>
    </message>
    <message>
        <source>Show alerts of at &amp;least:</source>
        <translation>Mostrar alertas de gravedad &amp;mínima:</translation>
    </message>
    <message>
        <source>&amp;Never show these events:</source>
        <translation>&amp;No mostrar nunca estos eventos:</translation>
    </message>
    <message>
        <source>Events never shown</source>
        <translation>Eventos que nunca se muestran</translation>
    </message>
</context>
<context>
    <name>sb::AlertHistoryWindow</name>
    <message>
        <source>Alert History - Stormbell Alerts</source>
        <translation>Historial de alertas - Stormbell Alerts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search the alert history</source>
        <translation>Buscar en el historial de alertas</translation>
    </message>
    <message>
        <source>Alerts of the last seven days</source>
        <translation>Alertas de los últimos siete días</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>In force</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The alert history could not be read. Its file was left as it is and new alerts are not added to it.</source>
        <translation>No se pudo leer el historial de alertas. Su archivo se dejó como estaba y las alertas nuevas no se añaden a él.</translation>
    </message>
    <message>
        <source>The alert history could not be read. The unreadable file was kept as %1; new alerts are listed from now on.</source>
        <translation>No se pudo leer el historial de alertas. El archivo ilegible se guardó como %1; las alertas nuevas se anotan a partir de ahora.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>sb::AlertMenuModel</name>
    <message>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
</context>
<context>
    <name>sb::AlertWindow</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Forecast page</source>
        <translation>Página del pronóstico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>sb::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&amp;Retrieve severe alerts</source>
        <translation>&amp;Obtener alertas de tiempo severo</translation>
    </message>
    <message>
        <source>&amp;Pause 30 seconds before retrieving alerts</source>
        <translation>&amp;Esperar 30 segundos antes de obtener las alertas</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Store user &amp;files in the Stormbell Alerts program</source>
        <translation>Guardar los &amp;archivos de usuario en la carpeta del programa</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Automatically &amp;check for new severe weather alerts:</source>
        <translation>Buscar &amp;automáticamente nuevas alertas de tiempo severo:</translation>
    </message>
</context>
<context>
    <name>sb::InternetPage</name>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Only attempt to &amp;download data when an Internet</source>
        <translation>Intentar &amp;descargar datos solo cuando se encuentre una</translation>
    </message>
    <message>
        <source>connection is found.</source>
        <translation>conexión a Internet.</translation>
    </message>
    <message>
        <source>This option should only be enabled if you are using an Internet connection that is not &quot;always-on&quot; (e.g. dial-up).</source>
        <translation>Active esta opción solo si usa una conexión a Internet que no está &quot;siempre activa&quot; (por ejemplo, por línea telefónica).</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Enter your proxy server settings below if you connect to the Internet via a proxy server.</source>
        <translation>Si se conecta a Internet a través de un servidor proxy, escriba abajo su configuración.</translation>
    </message>
    <message>
        <source>The saved password could not be read from the keyring.</source>
        <translation>No se pudo leer del llavero la contraseña guardada.</translation>
    </message>
    <message>
        <source>The proxy user name contains a character that cannot be stored.<byte value="xd"/>
<byte value="xd"/>
Please use letters, digits and common punctuation only. The user name has not been saved.</source>
        <translation>El nombre de usuario del proxy contiene un carácter que no se puede guardar.<byte value="xd"/>
<byte value="xd"/>
Use solo letras, dígitos y signos de puntuación comunes. No se guardó el nombre de usuario.</translation>
    </message>
    <message>
        <source>The proxy password could not be saved because no secret service (keyring) is available on this desktop.<byte value="xd"/>
<byte value="xd"/>
The password has not been stored anywhere.</source>
        <translation>No se pudo guardar la contraseña del proxy porque este escritorio no tiene un servicio de secretos (llavero).<byte value="xd"/>
<byte value="xd"/>
La contraseña no se guardó en ningún lugar.</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Passw&amp;ord:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Waiting for the keyring: answer its prompt to store the password.</source>
        <translation>Esperando al llavero: responda a su solicitud para guardar la contraseña.</translation>
    </message>
    <message>
        <source>Waiting for the keyring: answer its prompt to read the saved password.</source>
        <translation>Esperando al llavero: responda a su solicitud para leer la contraseña guardada.</translation>
    </message>
    <message>
        <source>The password is stored in the keyring.</source>
        <translation>La contraseña está guardada en el llavero.</translation>
    </message>
    <message>
        <source>The keyring did not accept the proxy password: its prompt was dismissed or access was denied.<byte value="xd"/>
<byte value="xd"/>
The password has not been stored anywhere.</source>
        <translation>El llavero no aceptó la contraseña del proxy: se descartó su solicitud o se denegó el acceso.<byte value="xd"/>
<byte value="xd"/>
La contraseña no se guardó en ningún lugar.</translation>
    </message>
    <message>
        <source>The keyring gave no answer, so the proxy password may not have been saved.<byte value="xd"/>
<byte value="xd"/>
Please enter it again once the keyring is available.</source>
        <translation>El llavero no respondió, así que es posible que la contraseña del proxy no se haya guardado.<byte value="xd"/>
<byte value="xd"/>
Vuelva a escribirla cuando el llavero esté disponible.</translation>
    </message>
    <message>
        <source>The keyring could not save the proxy password: %1<byte value="xd"/>
<byte value="xd"/>
The password has not been stored anywhere.</source>
        <translation>El llavero no pudo guardar la contraseña del proxy: %1<byte value="xd"/>
<byte value="xd"/>
La contraseña no se guardó en ningún lugar.</translation>
    </message>
</context>
<context>
    <name>sb::LicencesDialog</name>
    <message>
        <source>Licences - Stormbell Alerts</source>
        <translation>Licencias - Stormbell Alerts</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Avisos legales de terceros</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;Third-Party Notices</source>
        <translation>Avisos legales de &amp;terceros</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>sb::OptionsDialog</name>
    <message>
        <source>Options - Stormbell Alerts</source>
        <translation>Opciones - Stormbell Alerts</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Alert Filters</source>
        <translation>Filtros de alertas</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Tray Alerts</source>
        <translation>Alertas de la bandeja</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Stormbell Alerts must be restarted in order to make the necessary changes to begin storing your Stormbell Alerts user files in the Stormbell Alerts program folder.</source>
        <translation>Debe reiniciar Stormbell Alerts para hacer los cambios necesarios y empezar a guardar sus archivos de usuario de Stormbell Alerts en la carpeta del programa Stormbell Alerts.</translation>
    </message>
</context>
<context>
    <name>sb::Retrieval</name>
    <message>
        <source>Before attempting to retrieve the alert information, you must<byte value="xd"/>
select a station to watch in the &quot;Stations&quot; section of the Stormbell Alerts Options.<byte value="xd"/>
<byte value="xd"/>
Would you like to select a station now?</source>
        <translation>Antes de intentar obtener la información de las alertas, debe<byte value="xd"/>
elegir una estación para seguir en la sección &quot;Estaciones&quot; de las opciones de Stormbell Alerts.<byte value="xd"/>
<byte value="xd"/>
¿Desea elegir una estación ahora?</translation>
    </message>
    <message>
        <source>Stormbell Alerts was not able to retrieve the severe alerts from the<byte value="xd"/>
National Weather Service.</source>
        <translation>Stormbell Alerts no pudo obtener las alertas de tiempo severo del<byte value="xd"/>
Servicio Meteorológico Nacional.</translation>
    </message>
    <message>
        <source>Stormbell Alerts was not able to retrieve the severe alerts.</source>
        <translation>Stormbell Alerts no pudo obtener las alertas de tiempo severo.</translation>
    </message>
    <message>
        <source>Please verify the following:<byte value="xd"/>
<byte value="xd"/>
1) You&apos;re connected to the Internet.<byte value="xd"/>
<byte value="xd"/>
2) Your software (e.g. firewall software, security software) is not<byte value="xd"/>
     blocking Internet access to Stormbell Alerts.<byte value="xd"/>
<byte value="xd"/>
3) Your computer and/or network is not preventing you from<byte value="xd"/>
     viewing %1.</source>
        <translation>Compruebe lo siguiente:<byte value="xd"/>
<byte value="xd"/>
1) Está conectado a Internet.<byte value="xd"/>
<byte value="xd"/>
2) Ningún programa (por ejemplo, un firewall o un programa de seguridad) está<byte value="xd"/>
     bloqueando el acceso de Stormbell Alerts a Internet.<byte value="xd"/>
<byte value="xd"/>
3) Su computadora o su red no le impiden<byte value="xd"/>
     ver %1.</translation>
    </message>
</context>
<context>
    <name>sb::StationChoiceDialog</name>
    <message>
        <source>Choose Location - Stormbell Alerts</source>
        <translation>Elegir ubicación - Stormbell Alerts</translation>
    </message>
    <message>
        <source>More than one location matched your search.  Please select the desired location below and click &quot;OK&quot;.</source>
        <translation>Más de una ubicación coincide con su búsqueda.  Seleccione abajo la ubicación que desea y haga clic en &quot;Aceptar&quot;.</translation>
    </message>
    <message>
        <source>Matching locations</source>
        <translation>Ubicaciones coincidentes</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Nombre de la ubicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sb::StationSearchDialog</name>
    <message>
        <source>Searching for available locations...</source>
        <translation>Buscando ubicaciones disponibles...</translation>
    </message>
    <message>
        <source>Server not found!</source>
        <translation>¡No se encontró el servidor!</translation>
    </message>
    <message>
        <source>0 weather stations found.</source>
        <translation>Se encontraron 0 estaciones meteorológicas.</translation>
    </message>
    <message>
        <source>Searching for available weather stations...</source>
        <translation>Buscando estaciones meteorológicas disponibles...</translation>
    </message>
    <message>
        <source>Station Search - Stormbell Alerts</source>
        <translation>Búsqueda de estaciones - Stormbell Alerts</translation>
    </message>
    <message>
        <source>&amp;Enter the name or zip code of your city below and click &quot;Search&quot;.</source>
        <translation>&amp;Escriba abajo el nombre o el código postal de su ciudad y haga clic en &quot;Buscar&quot;.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The map is not available.</source>
        <translation>El mapa no está disponible.</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nombre de la estación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>Weather stations</source>
        <translation>Estaciones meteorológicas</translation>
    </message>
    <message>
        <source>The stations found, as on the map; Enter chooses the selected station</source>
        <translation>Las estaciones encontradas, como en el mapa; Enter elige la estación seleccionada</translation>
    </message>
    <message>
        <source>Station map</source>
        <translation>Mapa de estaciones</translation>
    </message>
    <message>
        <source>The stations found, on a map; the list below holds the same stations</source>
        <translation>Las estaciones encontradas, en un mapa; la lista de abajo tiene las mismas estaciones</translation>
    </message>
    <message numerus="yes">
        <source>%n weather station(s) found.</source>
        <translation>
            <numerusform>Se encontró %n estación meteorológica.</numerusform>
            <numerusform>Se encontraron %n estaciones meteorológicas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The map could not be shown; the search works without it.</source>
        <translation>No se pudo mostrar el mapa; la búsqueda funciona sin él.</translation>
    </message>
</context>
<context>
    <name>sb::StationsPage</name>
    <message>
        <source>Are you sure you want to remove &apos;&apos;%1&apos;&apos;?</source>
        <translation>¿Seguro que desea quitar &apos;&apos;%1&apos;&apos;?</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>&amp;Add Station...</source>
        <translation>&amp;Agregar estación...</translation>
    </message>
    <message>
        <source>&amp;Edit Station...</source>
        <translation>&amp;Modificar estación...</translation>
    </message>
    <message>
        <source>&amp;Remove Station</source>
        <translation>&amp;Quitar estación</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Quitar &amp;todas</translation>
    </message>
    <message>
        <source>Edit the weather station below and press &quot;OK&quot; to save your changes.</source>
        <translation>Modifique abajo la estación meteorológica y presione &quot;Aceptar&quot; para guardar los cambios.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all saved weather stations?</source>
        <translation>¿Seguro que desea quitar todas las estaciones meteorológicas guardadas?</translation>
    </message>
    <message>
        <source>&amp;Weather Stations:</source>
        <translation>Estaciones &amp;meteorológicas:</translation>
    </message>
    <message>
        <source>Stormbell Alerts could not save the weather stations in:
%1

They are lost when the program ends.</source>
        <translation>Stormbell Alerts no pudo guardar las estaciones meteorológicas en:
%1

Se perderán al cerrar el programa.</translation>
    </message>
</context>
<context>
    <name>sb::TrayAlertsPage</name>
    <message>
        <source>Tray Alerts</source>
        <translation>Alertas de la bandeja</translation>
    </message>
    <message>
        <source>When new severe alerts are discovered:</source>
        <translation>Cuando se encuentren nuevas alertas de tiempo severo:</translation>
    </message>
    <message>
        <source>&amp;Display system tray alert</source>
        <translation>&amp;Mostrar una alerta en la bandeja del sistema</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Play the sound &amp;for:</source>
        <translation>Reproducir el sonido &amp;para:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>P&amp;lay the following sound:</source>
        <translation>Reproducir el siguiente &amp;sonido:</translation>
    </message>
    <message>
        <source>&amp;Repeat the sound for extreme alerts until I look</source>
        <translation>&amp;Repetir el sonido de las alertas extremas hasta que mire</translation>
    </message>
    <message>
        <source>Read new alerts &amp;aloud</source>
        <translation>Leer las alertas nuevas en &amp;voz alta</translation>
    </message>
    <message>
        <source>No speech engine is installed (speech-dispatcher with a voice).</source>
        <translation>No hay ningún motor de voz instalado (speech-dispatcher con una voz).</translation>
    </message>
</context>
<context>
    <name>sb::TrayController</name>
    <message>
        <source>(No Alerts Available)</source>
        <translation>(No hay alertas)</translation>
    </message>
    <message>
        <source>Retrieve Severe Alerts</source>
        <translation>Obtener alertas de tiempo severo</translation>
    </message>
    <message>
        <source>View National Severe Alerts</source>
        <translation>Ver las alertas nacionales de tiempo severo</translation>
    </message>
    <message>
        <source>Alert History...</source>
        <translation>Historial de alertas...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Support Forums</source>
        <translation>Foros de ayuda</translation>
    </message>
    <message>
        <source>Send Bug Report</source>
        <translation>Enviar un informe de error</translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation>Buscar una versión nueva</translation>
    </message>
    <message>
        <source>Visit Brightfold</source>
        <translation>Visitar Brightfold</translation>
    </message>
    <message>
        <source>Support Brightfold</source>
        <translation>Apoyar a Brightfold</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>sb::TrayIconPage</name>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>&amp;Select Icon...</source>
        <translation>&amp;Seleccionar icono...</translation>
    </message>
    <message>
        <source>&amp;Reset Icon</source>
        <translation>&amp;Restablecer icono</translation>
    </message>
    <message>
        <source>Select &amp;Icon...</source>
        <translation>Seleccionar &amp;icono...</translation>
    </message>
    <message>
        <source>R&amp;eset Icon</source>
        <translation>R&amp;establecer icono</translation>
    </message>
    <message>
        <source>Icon to display when new severe alerts are available:</source>
        <translation>Icono que se muestra cuando hay nuevas alertas de tiempo severo:</translation>
    </message>
    <message>
        <source>Click Action</source>
        <translation>Acción al hacer clic</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <translation>Archivos de icono (*.ico)</translation>
    </message>
    <message>
        <source>Select Icon</source>
        <translation>Seleccionar icono</translation>
    </message>
    <message>
        <source>Left-Si&amp;ngle-Click Action:</source>
        <translation>Acción con un clic iz&amp;quierdo:</translation>
    </message>
    <message>
        <source>Left-Dou&amp;ble-Click Action:</source>
        <translation>Acción con &amp;doble clic izquierdo:</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Alert icon</source>
        <translation>Icono de alerta</translation>
    </message>
    <message>
        <source>Chooses the icon shown in the system tray</source>
        <translation>Elige el icono que se muestra en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Puts back the program&apos;s own tray icon</source>
        <translation>Vuelve a poner el icono de bandeja propio del programa</translation>
    </message>
    <message>
        <source>Chooses the icon shown when new severe alerts are available</source>
        <translation>Elige el icono que se muestra cuando hay nuevas alertas de tiempo severo</translation>
    </message>
    <message>
        <source>Puts back the program&apos;s own alert icon</source>
        <translation>Vuelve a poner el icono de alerta propio del programa</translation>
    </message>
</context>
<context>
    <name>sb::VersionCheck</name>
    <message>
        <source>You are using the latest version of Stormbell Alerts.</source>
        <translation>Está usando la versión más reciente de Stormbell Alerts.</translation>
    </message>
    <message>
        <source>The attempt to check for an updated version of Stormbell Alerts failed!<byte value="xd"/>
<byte value="xd"/>
Please visit Brightfold to check for a new version.</source>
        <translation>¡No se pudo comprobar si hay una versión actualizada de Stormbell Alerts!<byte value="xd"/>
<byte value="xd"/>
Visite Brightfold para buscar una versión nueva.</translation>
    </message>
    <message>
        <source>Stormbell Alerts v%1 is available!  Would you like to download it now?</source>
        <translation>¡Ya está disponible Stormbell Alerts v%1!  ¿Desea descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>sb::alertdetails</name>
    <message>
        <source>Extreme</source>
        <translation>Extrema</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Severa</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Inmediata</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Prevista</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Futura</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Pasada</translation>
    </message>
    <message>
        <source>Severity: %1</source>
        <translation>Gravedad: %1</translation>
    </message>
    <message>
        <source>Urgency: %1</source>
        <translation>Urgencia: %1</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Lugar: %1</translation>
    </message>
    <message>
        <source>Area: %1</source>
        <translation>Área: %1</translation>
    </message>
    <message>
        <source>Onset: %1</source>
        <translation>Comienzo: %1</translation>
    </message>
    <message>
        <source>Ends: %1</source>
        <translation>Termina: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observada</translation>
    </message>
    <message>
        <source>Likely</source>
        <translation>Probable</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Posible</translation>
    </message>
    <message>
        <source>Unlikely</source>
        <translation>Improbable</translation>
    </message>
    <message>
        <source>Certainty: %1</source>
        <translation>Certeza: %1</translation>
    </message>
</context>
<context>
    <name>sb::alertmenu</name>
    <message>
        <source>%1 (1 alert)</source>
        <translation>%1 (1 alerta)</translation>
    </message>
    <message>
        <source>%1 (%2 alerts)</source>
        <translation>%1 (%2 alertas)</translation>
    </message>
    <message>
        <source>Add New Station...</source>
        <translation>Agregar una estación nueva...</translation>
    </message>
    <message>
        <source> (not known to the National Weather Service)</source>
        <translation> (desconocida para el Servicio Meteorológico Nacional)</translation>
    </message>
</context>
<context>
    <name>sb::alertnotice</name>
    <message>
        <source> (and %1 more)</source>
        <translation> (y %1 más)</translation>
    </message>
    <message>
        <source>All new alerts</source>
        <translation>Todas las alertas nuevas</translation>
    </message>
    <message>
        <source>Severe and extreme alerts</source>
        <translation>Alertas severas y extremas</translation>
    </message>
    <message>
        <source>Extreme alerts only</source>
        <translation>Solo alertas extremas</translation>
    </message>
    <message>
        <source>New severe weather alerts have been discovered.<byte value="xd"/>
<byte value="xd"/>
Note: Right-click the Stormbell Alerts system tray icon for more information.</source>
        <translation>Se encontraron nuevas alertas de tiempo severo.<byte value="xd"/>
<byte value="xd"/>
Nota: Haga clic derecho en el icono de Stormbell Alerts en la bandeja del sistema para ver más información.</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>%1 actualizada</translation>
    </message>
</context>
<context>
    <name>sb::alertspeech</name>
    <message>
        <source>Severe weather alert</source>
        <translation>Alerta de tiempo severo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the weekday and the time an alert ends</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 for %2, until %3</source>
        <translation>%1 para %2, hasta %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 hasta %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language (es, fr): alerts are read aloud in it.</extracomment>
        <translation>es</translation>
    </message>
    <message numerus="yes">
        <source>%n more new alerts</source>
        <translation>
            <numerusform>%n alerta nueva más</numerusform>
            <numerusform>%n alertas nuevas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sb::alertthreat</name>
    <message>
        <source>possible</source>
        <translation>posible</translation>
    </message>
    <message>
        <source>radar indicated</source>
        <translation>indicado por radar</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observado</translation>
    </message>
    <message>
        <source>considerable</source>
        <translation>considerable</translation>
    </message>
    <message>
        <source>catastrophic</source>
        <translation>catastrófico</translation>
    </message>
    <message>
        <source>Moving from %1° at %2 kt</source>
        <translation>Se desplaza desde %1° a %2 nudos</translation>
    </message>
    <message>
        <source>Tornado: %1</source>
        <translation>Tornado: %1</translation>
    </message>
    <message>
        <source>Hail up to %1 in</source>
        <translation>Granizo de hasta %1 pulg.</translation>
    </message>
    <message>
        <source>Wind gusts up to %1 kt</source>
        <translation>Rachas de viento de hasta %1 nudos</translation>
    </message>
    <message>
        <source>Wind gusts up to %1 mph</source>
        <translation>Rachas de viento de hasta %1 mph</translation>
    </message>
    <message>
        <source>Flash flooding: %1</source>
        <translation>Inundación repentina: %1</translation>
    </message>
    <message>
        <source>Flash flood damage threat: %1</source>
        <translation>Riesgo de daños por inundación repentina: %1</translation>
    </message>
</context>
<context>
    <name>sb::clickactions</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 20 minutes</source>
        <translation>Cada 20 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Cada 2 horas</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Cada 3 horas</translation>
    </message>
    <message>
        <source>Every 4 hours</source>
        <translation>Cada 4 horas</translation>
    </message>
    <message>
        <source>Every 5 hours</source>
        <translation>Cada 5 horas</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>View National Severe Weather Alerts</source>
        <translation>Ver las alertas nacionales de tiempo severo</translation>
    </message>
    <message>
        <source>Open Stormbell Alerts Options</source>
        <translation>Abrir las opciones de Stormbell Alerts</translation>
    </message>
    <message>
        <source>Visit Brightfold</source>
        <translation>Visitar Brightfold</translation>
    </message>
</context>
<context>
    <name>sb::freshness</name>
    <message>
        <source>National Weather Service</source>
        <translation>Servicio Meteorológico Nacional</translation>
    </message>
    <message>
        <source>The alert feed</source>
        <translation>La fuente de alertas</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 no respondió</translation>
    </message>
    <message>
        <source>no network connection</source>
        <translation>sin conexión de red</translation>
    </message>
    <message>
        <source>Alerts not retrieved yet (%1)</source>
        <translation>Alertas aún no obtenidas (%1)</translation>
    </message>
    <message>
        <source>Alerts not updated since %1 (%2)</source>
        <translation>Alertas sin actualizar desde %1 (%2)</translation>
    </message>
</context>
<context>
    <name>sb::freshnessdisplay</name>
    <message>
        <source>no retrieval finished</source>
        <translation>ninguna consulta terminó</translation>
    </message>
    <message>
        <source>automatic retrieval is off</source>
        <translation>la consulta automática está desactivada</translation>
    </message>
    <message>
        <source>Alerts are not current</source>
        <translation>Las alertas no están al día</translation>
    </message>
</context>
<context>
    <name>sb::platform</name>
    <message>
        <source>Show alert</source>
        <translation>Mostrar la alerta</translation>
    </message>
    <message>
        <source>Stormbell Alerts needs a system tray to show its menu. New alerts are still announced here.</source>
        <translation>Stormbell Alerts necesita una bandeja del sistema para mostrar su menú. Las alertas nuevas se siguen anunciando aquí.</translation>
    </message>
</context>
<context>
    <name>sb::platform::PlatformWords</name>
    <message>
        <source>&amp;Start Stormbell Alerts when I log in</source>
        <translation>&amp;Iniciar Stormbell Alerts al iniciar sesión</translation>
    </message>
    <message>
        <source>folder (files are normally stored in my home folder)</source>
        <translation>Stormbell Alerts (normalmente se guardan en mi carpeta personal)</translation>
    </message>
    <message>
        <source>Icon to display in the notification area:</source>
        <translation>Icono que se muestra en el área de notificación:</translation>
    </message>
    <message>
        <source>Stormbell Alerts must be restarted in order to make the necessary changes to begin storing your Stormbell Alerts user files in your home folder.</source>
        <translation>Debe reiniciar Stormbell Alerts para hacer los cambios necesarios y empezar a guardar sus archivos de usuario de Stormbell Alerts en su carpeta personal.</translation>
    </message>
    <message>
        <source>&amp;Start Stormbell Alerts when Windows starts</source>
        <translation>&amp;Iniciar Stormbell Alerts al iniciar Windows</translation>
    </message>
    <message>
        <source>folder (files are normally stored in the current user&apos;s Windows profile)</source>
        <translation>Stormbell Alerts (normalmente se guardan en el perfil de Windows del usuario actual)</translation>
    </message>
    <message>
        <source>Icon to display in the Windows system tray:</source>
        <translation>Icono que se muestra en la bandeja del sistema de Windows:</translation>
    </message>
    <message>
        <source>Stormbell Alerts must be restarted in order to make the necessary changes to begin storing your Stormbell Alerts user files in your Windows user profile.</source>
        <translation>Debe reiniciar Stormbell Alerts para hacer los cambios necesarios y empezar a guardar sus archivos de usuario de Stormbell Alerts en su perfil de usuario de Windows.</translation>
    </message>
</context>
<context>
    <name>sb::startup</name>
    <message>
        <source>It looks like this is your first time using Stormbell Alerts.<byte value="xd"/>
<byte value="xd"/>
Would you like to set up the Options now?</source>
        <translation>Parece que es la primera vez que usa Stormbell Alerts.<byte value="xd"/>
<byte value="xd"/>
¿Desea configurar las opciones ahora?</translation>
    </message>
</context>
<context>
    <name>sb::threatupdates</name>
    <message>
        <source>Now includes this area</source>
        <translation>Ahora incluye esta zona</translation>
    </message>
    <message>
        <source>Severity raised to %1</source>
        <translation>Gravedad elevada a %1</translation>
    </message>
    <message>
        <source>Urgency raised to %1</source>
        <translation>Urgencia elevada a %1</translation>
    </message>
</context>
<context>
    <name>sb::trayicon</name>
    <message>
        <source>%1 (Last Updated: %2)</source>
        <translation>%1 (última actualización: %2)</translation>
    </message>
    <message>
        <source>Not known to the National Weather Service: %1</source>
        <translation>Desconocidas para el Servicio Meteorológico Nacional: %1</translation>
    </message>
</context>
<context>
    <name>sb::traymenu</name>
    <message>
        <source>View Weather</source>
        <translation>Ver el tiempo</translation>
    </message>
</context>
<context>
    <name>sb::unsavedsettings</name>
    <message>
        <source>Stormbell Alerts could not save its settings in:
%1

Changes made now are lost when the program ends.</source>
        <translation>Stormbell Alerts no pudo guardar su configuración en:
%1

Los cambios que haga ahora se perderán al cerrar el programa.</translation>
    </message>
</context>
<context>
    <name>sb::weblinks</name>
    <message>
        <source>Stormbell Alerts could not open this address:
%1</source>
        <translation>Stormbell Alerts no pudo abrir esta dirección:
%1</translation>
    </message>
</context>
</TS>
