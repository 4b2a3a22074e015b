<?xml version="1.0" encoding="UTF-8"?>
<tileset name="blocks" tilewidth="8" tileheight="8" spacing="2" margin="1">
 <image source="blocks.png" width="31" height="21"/>
</tileset>
